#include "engine/ui/UISystem.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAutomation.h"
#include "engine/ui/UIDraw.h"

namespace eng {
namespace {
UISystem* currentUi = nullptr;
}

UISystem::UISystem() : previous_(currentUi) {
    elements_.reserve(256);
    currentUi = this;
    if (InputSystem* input = InputSystem::current()) input->SetPointerRouter(this);
    RegisterUIAutomation();
}

UISystem::~UISystem() {
    if (InputSystem* input = InputSystem::current(); input && input->pointerRouter() == this) input->SetPointerRouter(nullptr);
    if (currentUi == this) currentUi = previous_;
}

UISystem* UISystem::current() { return currentUi; }

void UISystem::BeginFrame() {
    // The input system may have come after us; from the next frame on it routes to us.
    if (InputSystem* input = InputSystem::current(); input && !input->pointerRouter()) input->SetPointerRouter(this);
}

void UISystem::RoutePointers(const InputState& state) { events_.Route(state); }

const std::vector<UIElement>& UISystem::Refresh() {
    elements_.clear();
    for (Canvas* canvas : Canvas::ordered()) Walk(canvas->gameObject(), *canvas, 1, true, true);
    return elements_;
}

void UISystem::Walk(GameObject& object, Canvas& canvas, float alpha, bool raycast, bool interactable) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(component.get());
        if (!group || !group->enabled()) continue;
        if (group->ignoreParentGroups) {
            alpha = group->alpha;
            raycast = group->blocksRaycasts;
            interactable = group->interactable;
        } else {
            alpha *= group->alpha;
            raycast = raycast && group->blocksRaycasts;
            interactable = interactable && group->interactable;
        }
    }
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
            elements_.push_back({graphic, &canvas, alpha, raycast && alpha > 0, interactable});
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), canvas, alpha, raycast, interactable);
}

const DrawList2D& UISystem::BuildDrawList() {
    Refresh();
    drawList_.Clear();
    UIDraw draw(drawList_, static_cast<float>(Screen::height()));
    for (const UIElement& e : elements_) {
        const RectTransform* rt = e.graphic->rectTransform();
        if (rt && e.alpha > 0) e.graphic->Populate(draw, rt->localToScreen(), rt->rect(), e.alpha);
    }
    for (bool bold : {false, true})
        if (Font* font = Font::Default(bold)) font->FlushAtlas();
    return drawList_;
}

void UISystem::Render() {
    // Headless nobody sees the geometry; layout is computed on demand and routing already ran.
    RenderSystem* render = Engine::Current().GetSystem<RenderSystem>();
    if (!render || render->headless()) return;
    BuildDrawList();
    if (!drawList_.commands().empty()) render->DrawOverlay(drawList_);
}

}  // namespace eng
