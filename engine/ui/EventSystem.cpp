/*
 * Turns the frame's touches into pointer events on UI objects. Route refreshes the element list,
 * then for each touch hit-tests with TopHit, climbs to a handler with HandlerFor and delivers
 * through Send. The Pointer kept for each finger carries the press target and event data from
 * frame to frame, so drags and the release go to the object first pressed, wherever the finger
 * moves. The query methods read the same pointers and elements.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {

// Tests in the element's own space, so rotated and scaled elements are hit by their true shape;
// one flattened by a zero scale is never hit.
bool Contains(const UIElement& element, Vector2 screenPoint) {
    Affine2D toLocal;
    return element.localToScreen.Invert(toLocal) && element.rect.Contains(toLocal.Apply(screenPoint));
}

}  // namespace

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::current();
    return ui ? &ui->eventSystem() : nullptr;
}

// Walks from the end because later elements lie on top. It reads the list as it stands, so
// PressTargetAt and Route refresh first.
RaycastResult EventSystem::TopHit(Vector2 point) const {
    const auto& elements = ui_.elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->raycastable && it->graphic->raycastTarget && Contains(*it, point))
            return {it->graphic, &it->graphic->gameObject()};
    }
    return {};
}

void EventSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& results) {
    results.clear();
    const auto& elements = ui_.Refresh();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->raycastable && it->graphic->raycastTarget && Contains(*it, point))
            results.push_back({it->graphic, &it->graphic->gameObject()});
    }
}

GameObject* EventSystem::PressTargetAt(Vector2 point) {
    ui_.Refresh();
    return HandlerFor(TopHit(point).gameObject);
}

// A disabled handler is passed over, and the climb goes on to the parent.
GameObject* EventSystem::HandlerFor(GameObject* hit) {
    for (GameObject* object = hit; object;) {
        for (const auto& component : object->components())
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) return object;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

template <class Call>
void EventSystem::Send(GameObject& target, Call call) {
    // By index: a handler may add components while it runs.
    for (size_t i = 0; i < target.components().size(); ++i) {
        Component* component = target.components()[i].get();
        if (auto* handler = dynamic_cast<PointerHandler*>(component); handler && component->isActiveAndEnabled())
            call(*handler);
    }
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

const EventSystem::Pointer* EventSystem::FindPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool EventSystem::IsPointerOverControl(int pointerId) const {
    if (const Pointer* p = FindPointer(pointerId)) return p->over;
    // The mouse has a Pointer only while it is listed as a touch, so hovering falls back to a
    // fresh hit test.
    if (pointerId == MOUSE_FINGER_ID)
        if (InputSystem* input = InputSystem::current()) return TopHit(input->state().mousePosition()).graphic != nullptr;
    return false;
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    const Pointer* p = FindPointer(pointerId);
    return p ? p->pressed.get() : nullptr;
}

void EventSystem::Route(const InputState& state) {
    ui_.Refresh();
    // Marks the pointers unseen; those that no touch claims below are erased at the end.
    for (Pointer& p : pointers_) p.listed = false;
    for (const Touch& touch : state.touches()) {
        Pointer& p = PointerFor(touch.fingerId);
        p.listed = true;
        p.over = TopHit(touch.position).graphic != nullptr;
        PointerEventData& data = p.data;
        data.pointerId = touch.fingerId;
        data.delta = touch.deltaPosition;
        data.position = touch.position;

        if (touch.phase == TouchPhase::Began) {
            GameObject* target = HandlerFor(TopHit(touch.position).gameObject);
            data.pressPosition = touch.position;
            data.delta = Vector2::zero;
            data.dragged = false;
            data.pressed = target;
            p.pressed = target;
            if (target) Send(*target, [&](PointerHandler& h) { h.OnPointerDown(data); });
            continue;
        }
        GameObject* pressed = p.pressed.get();
        if (!pressed) continue;
        // Hidden while held: its disable hook let go, and shown again it must not take drags
        // of a press it never saw.
        if (!pressed->activeInHierarchy()) {
            p.pressed.reset();
            continue;
        }
        data.pressed = pressed;
        const bool moved = touch.deltaPosition != Vector2::zero;
        if (moved && touch.phase != TouchPhase::Stationary) {
            data.dragged = true;
            Send(*pressed, [&](PointerHandler& h) { h.OnDrag(data); });
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Cleared before the release handlers run, so pressedObject already reports nothing
            // inside them. Activity is checked again before each call because the previous handler
            // may have hidden the object. A click also needs the lift to land on the same handler,
            // and a cancelled touch gives none.
            p.pressed.reset();
            if (pressed->activeInHierarchy()) Send(*pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
            if (touch.phase == TouchPhase::Ended && pressed->activeInHierarchy() &&
                HandlerFor(TopHit(touch.position).gameObject) == pressed)
                Send(*pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
        }
    }
    // A finger that lifted keeps its entry until a later Route no longer finds it among the
    // touches.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.listed; });
}

}  // namespace eng
