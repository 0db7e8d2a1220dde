/*
 * Flattens the canvas trees into a list of visible graphics and turns that list into one 2D draw
 * list for the renderer. Refresh walks each canvas, passing rectangle, screen map and group state
 * from parent to child; BuildDrawList refreshes, then lets the graphics add their geometry. Render
 * does this only when there is a renderer with a screen. Pointer routing comes in separately from
 * the input system, which holds this object as its router from construction or a later BeginFrame
 * until destruction.
 */
#include "engine/ui/UISystem.h"

#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace eng {
namespace {
UISystem* currentUi = nullptr;
}

UISystem::UISystem() : previous_(currentUi) {
    elements_.reserve(256);
    currentUi = this;
    if (InputSystem* input = InputSystem::current()) input->SetPointerRouter(this);
}

UISystem::~UISystem() {
    if (InputSystem* input = InputSystem::current(); input && input->pointerRouter() == this) input->SetPointerRouter(nullptr);
    // Puts back the system that was current before this one, unless a newer one has taken over.
    if (currentUi == this) currentUi = previous_;
}

UISystem* UISystem::current() { return currentUi; }

void UISystem::BeginFrame() {
    // The input system may have come after us; from the next frame on it routes to us.
    if (InputSystem* input = InputSystem::current(); input && !input->pointerRouter()) input->SetPointerRouter(this);
}

void UISystem::RoutePointers(const InputState& state) { events_.Route(state); }

const std::vector<UIElement>& UISystem::Refresh() {
    // Refills the same vector, so a list returned earlier changes with the next call.
    elements_.clear();
    const Space screen{Canvas::canvasRect(), Canvas::canvasToScreen(), 1, true, true};
    for (Canvas* canvas : Canvas::ordered()) Walk(canvas->gameObject(), *canvas, screen, true);
    return elements_;
}

// One walk lays out the tree top-down and collects what is shown in drawing order. Exact type
// checks first: a failed dynamic_cast per component per frame is what this would cost otherwise.
void UISystem::Walk(GameObject& object, Canvas& canvas, Space space, bool root) {
    // An inactive object hides its whole subtree. `space` is a copy, so changes made here reach
    // the children but not the siblings.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const Component& each = *component;
        const std::type_info& type = typeid(each);
        if (type == typeid(RectTransform)) {
            // The root keeps the screen rectangle it was given. For others the parent's map is
            // overwritten in the same call, so Layout must finish reading it before writing.
            if (!root) static_cast<const RectTransform&>(*component).Layout(space.rect, space.map, space.rect, space.map);
        } else if (type == typeid(CanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            if (!group.enabled()) continue;
            if (group.ignoreParentGroups) {
                space.alpha = group.alpha;
                space.raycast = group.blocksRaycasts;
                space.interactable = group.interactable;
            } else {
                // Under a parent at 0.5, a group at 0.4 gives 0.2; ignoring parent groups it would
                // give 0.4.
                space.alpha *= group.alpha;
                space.raycast = space.raycast && group.blocksRaycasts;
                space.interactable = space.interactable && group.interactable;
            }
        }
    }
    // A second pass, so graphics see the finished rectangle and group state whatever the component
    // order.
    for (const auto& component : object.components()) {
        const Component& each = *component;
        const std::type_info& type = typeid(each);
        if (type == typeid(Transform) || type == typeid(RectTransform) || type == typeid(CanvasGroup)) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
            elements_.push_back({graphic, &canvas, space.alpha, space.raycast && space.alpha > 0, space.interactable,
                                 space.rect, space.map});
    }
    // Children come after the object's own graphics and so draw over them.
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), canvas, space, false);
}

const DrawList2D& UISystem::BuildDrawList() {
    Refresh();
    drawList_.Clear();
    UIDraw draw(drawList_, static_cast<float>(Screen::height()));
    for (const UIElement& e : elements_)
        if (e.alpha > 0) e.graphic->Populate(draw, e.localToScreen, e.rect, e.alpha);
    // Populating text can rasterise new glyphs, so both atlases are flushed after the loop.
    for (bool bold : {false, true})
        if (Font* font = Font::Default(bold)) font->FlushAtlas();
    return drawList_;
}

void UISystem::Render() {
    // Headless nobody sees the geometry; layout is computed on demand and routing already ran.
    RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
    if (!render || render->headless()) return;
    if (!orderChecked_) {
        orderChecked_ = true;
        // Whichever of the two systems comes first in the list ends or triggers the check; it runs
        // once, on the first frame that draws.
        for (const auto& system : Engine::Current().systems()) {
            if (system.get() == render) break;
            if (system.get() == this) Log::Warning("the UI system was added before the render system: cameras will draw over the UI");
        }
    }
    BuildDrawList();
    if (!drawList_.commands().empty()) render->DrawOverlay(drawList_);
}

}  // namespace eng
