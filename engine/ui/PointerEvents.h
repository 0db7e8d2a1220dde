#pragma once
#include <utility>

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

// The fingers holding a widget down: it is held from the first press to the last release, so one
// finger letting go does not release what another still holds.
class FingerHold {
public:
    // True when this press starts the hold.
    bool Press() { return ++fingers_ == 1; }
    // True when this release ends it; a release with nothing held does nothing.
    bool Release() { return fingers_ > 0 && --fingers_ == 0; }
    // Lets go of every finger (the widget hid: their releases will not reach it); true when held.
    bool Clear() { return std::exchange(fingers_, 0) > 0; }
    bool held() const { return fingers_ > 0; }

private:
    int fingers_ = 0;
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
