/*
 * Finds widgets in the UI system's refreshed element list and queues touch events for them in the
 * input system. Press, MoveTo and Release all go through PushTouch, which also remembers each
 * finger's last position. DragBy builds on that memory, so it needs an earlier Press or MoveTo
 * with the same finger and no Release in between.
 */
#include "engine/ui/UIAutomation.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace eng {
namespace {

// Where each automated finger was last put, for drags queued before the press is applied.
std::map<int, Vector2>& fingerPositions() {
    static std::map<int, Vector2> positions;
    return positions;
}

// An object's own text wins; a button without one lends its label's text, so a filter can find it
// by caption.
std::string WidgetText(GameObject& object) {
    if (auto* text = object.GetComponent<Text>()) return text->text;
    if (object.GetComponent<Button>())
        if (auto* label = object.GetComponentInChildren<Text>()) return label->text;
    return {};
}

Rect ToWindow(Rect screen) {
    // Flips y from bottom-up to top-down: in a 1080 high window, a rectangle from y 100 to 150
    // gets its top at 930.
    return {screen.x, static_cast<float>(Screen::height()) - screen.yMax(), screen.width, screen.height};
}

bool PushTouch(InputEvent::Type type, int fingerId, Vector2 at) {
    InputSystem* input = InputSystem::current();
    // Without an input system the remembered positions stay untouched too.
    if (!input) return false;
    input->state().Push(InputEvent::TouchAt(type, fingerId, at));
    if (type == InputEvent::Type::TouchUp) fingerPositions().erase(fingerId);
    else fingerPositions()[fingerId] = at;
    return true;
}

}  // namespace

void UIAutomation::ListWidgets(std::string_view filter, std::vector<Widget>& out) {
    out.clear();
    UISystem* ui = UISystem::current();
    if (!ui) return;
    for (const UIElement& e : ui->Refresh()) {
        GameObject& object = e.graphic->gameObject();
        // Several graphics on one object give one entry, as long as they follow each other in the
        // list.
        if (e.alpha <= 0 || (!out.empty() && out.back().object == &object)) continue;
        const RectTransform* rt = e.graphic->rectTransform();
        if (!rt) continue;
        std::string text = WidgetText(object);
        // An empty filter is found in any string, so it lists every shown widget.
        if (object.name.find(filter) == std::string::npos && text.find(filter) == std::string::npos) continue;
        out.push_back({&object, std::move(text), ToWindow(rt->screenRect())});
    }
}

RectTransform* UIAutomation::FindShown(std::string_view name) {
    UISystem* ui = UISystem::current();
    if (!ui) return nullptr;
    const auto& elements = ui->Refresh();
    // Later elements are drawn over earlier ones, so searching backwards meets the top-most match
    // first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->alpha > 0 && it->graphic->gameObject().name == name) return it->graphic->rectTransform();
    return nullptr;
}

bool UIAutomation::Press(std::string_view widgetName, int fingerId) {
    const RectTransform* rt = FindShown(widgetName);
    return rt && PushTouch(InputEvent::Type::TouchDown, fingerId, rt->screenRect().center());
}

// Both events are queued in the same call, with no frame in between; a failed press queues no
// release.
bool UIAutomation::Tap(std::string_view widgetName, int fingerId) { return Press(widgetName, fingerId) && Release(fingerId); }

bool UIAutomation::MoveTo(int fingerId, Vector2 screenPoint) {
    return PushTouch(InputEvent::Type::TouchMove, fingerId, screenPoint);
}

bool UIAutomation::DragBy(int fingerId, Vector2 screenDelta) {
    const auto found = fingerPositions().find(fingerId);
    // After a press at (200, 100), two drags by (50, 0) go to 250 and then 300, even if no event
    // has been processed yet.
    return found != fingerPositions().end() && MoveTo(fingerId, found->second + screenDelta);
}

bool UIAutomation::Release(int fingerId) {
    const auto found = fingerPositions().find(fingerId);
    // A finger with no remembered position is still released, at the origin.
    return PushTouch(InputEvent::Type::TouchUp, fingerId, found != fingerPositions().end() ? found->second : Vector2::zero);
}

}  // namespace eng
