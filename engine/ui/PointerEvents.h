#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng {

class GameObject;

// One pointer event. Positions are screen pixels (origin bottom-left, y up): a drag upward has
// a positive delta.y.
struct PointerEventData {
    int pointerId = 0;          // the finger id; MOUSE_FINGER_ID for the desktop mouse
    Vector2 position;
    Vector2 delta;              // since the previous event of this pointer
    Vector2 pressPosition;
    GameObject* pressed = nullptr;  // the object that took the press
    bool dragged = false;       // the pointer moved while pressed
};

// Implemented by components that take pointer events. A press goes to the top-most ray-cast
// target under the pointer, or the nearest parent with a handler; that object keeps the
// pointer's drags and release until it lifts, wherever the pointer goes.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // After the release, when the pointer lifted over the object that took the press.
    virtual void OnPointerClick(const PointerEventData&) {}
};

// Binds any widget's press, drag, release and click to callbacks.
class EventTrigger final : public Component, public PointerHandler {
public:
    Event<const PointerEventData&> onPress, onDrag, onRelease, onClick;

    // The object's trigger, added when it has none.
    static EventTrigger& Get(GameObject& object);

    void OnPointerDown(const PointerEventData& e) override { onPress.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onRelease.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onClick.Invoke(e); }
};

}  // namespace eng
