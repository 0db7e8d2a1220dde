/*
 * Applies queued events to the held, pressed and released state one at a time, in order.
 * BeginFrame clears the last frame's edges through EndFrame, then hands pending_ to Apply until an
 * event has to wait; that event and the ones behind it stay queued. The left mouse button can make
 * a finger through TouchEvent, and the first real finger moves the mouse and holds Mouse0, while
 * the deviceMouse fields record the device alone.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace eng {

InputState::InputState() {
    pending_.reserve(64);
    touches_.reserve(MAX_TOUCHES);
}

void InputState::BeginFrame() {
    EndFrame();
    // With A down, A up and B down in one frame, only A down is applied: the release returns false
    // and B waits behind it. The next frame applies both, so the order of events holds.
    size_t applied = 0;
    while (applied < pending_.size() && Apply(pending_[applied])) ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void InputState::EndFrame() {
    down_.reset();
    up_.reset();
    padDown_.reset();
    mouseDelta_ = Vector2::zero;
    deviceMouseDelta_ = Vector2::zero;
    mouseScroll_ = Vector2::zero;
    // Lifted touches go before the loop below, which would otherwise turn them back into
    // Stationary ones.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }
}

bool InputState::Apply(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
    case Type::KeyDown:
    case Type::KeyUp:
        return SetKey(static_cast<KeyCode>(e.code), e.type == Type::KeyDown);
    case Type::MouseMove:
        mousePosition_ = e.position;
        mouseDelta_ += e.delta;
        deviceMouseDelta_ += e.delta;
        if (mouseActsAsTouch && FindTouch(MOUSE_FINGER_ID))
            return TouchEvent(InputEvent::TouchAt(Type::TouchMove, MOUSE_FINGER_ID, e.position), true);
        return true;
    case Type::MouseButtonDown:
    case Type::MouseButtonUp: {
        const bool down = e.type == Type::MouseButtonDown;
        const int button = std::clamp(e.code, 0, 2);
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
        // Tested before the touch step, so a release that has to wait has changed nothing and can
        // be applied whole next frame.
        if (!down && down_[Index(key)]) return false;
        if (button == 0 && mouseActsAsTouch) {
            const InputEvent touch = InputEvent::TouchAt(down ? Type::TouchDown : Type::TouchUp, MOUSE_FINGER_ID,
                                                         mousePosition_);
            if (!TouchEvent(touch, true)) return false;
        }
        if (!SetKey(key, down)) return false;
        deviceMouseButtons_[static_cast<size_t>(button)] = down;
        return true;
    }
    case Type::MouseScroll:
        mouseScroll_ += e.delta;
        return true;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel:
        return TouchEvent(e, false);
    case Type::GamepadButtonDown:
    case Type::GamepadButtonUp: {
        const auto index = static_cast<size_t>(e.code);
        // A code outside the table is dropped but counts as applied; returning false would hold up
        // the queue behind it.
        if (index >= padHeld_.size()) return true;
        const bool down = e.type == Type::GamepadButtonDown;
        if (!down && padDown_[index]) return false;
        if (down && !padHeld_[index]) padDown_[index] = true;
        padHeld_[index] = down;
        return true;
    }
    case Type::GamepadAxisMotion: {
        const auto index = static_cast<size_t>(e.code);
        if (index < padAxes_.size()) padAxes_[index] = std::clamp(e.value, -1.0f, 1.0f);
        return true;
    }
    case Type::FocusLost:
        // Presses made this frame are seen first; the loss lets them go next frame, as no
        // release of them will come once the focus has gone.
        if (down_.any() || padDown_.any()) return false;
        ReleaseEverything();
        return true;
    }
    return true;
}

// Marks an edge only when the state really changes, so a repeated down does not set down_ again.
// Key 0 and codes past the table are ignored, yet count as applied so the queue moves on.
bool InputState::SetKey(KeyCode key, bool down) {
    const size_t i = Index(key);
    if (i == 0 || i >= held_.size()) return true;
    if (down) {
        if (!held_[i]) down_[i] = true;
    } else {
        if (down_[i]) return false;  // pressed this frame: let the press be seen first
        if (held_[i]) up_[i] = true;
    }
    held_[i] = down;
    return true;
}

bool InputState::TouchEvent(const InputEvent& e, bool fromMouse) {
    using Type = InputEvent::Type;
    Touch* touch = MutableTouch(e.code);
    // Worked out before the new touch is added, as HasRealTouch would then count it. A finger made
    // from the mouse never drives the mouse back.
    const bool drivesMouse = !fromMouse && (e.type == Type::TouchDown ? !HasRealTouch() : IsFirstTouch(e.code));
    if (e.type == Type::TouchDown) {
        if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) return true;
        if (touch) return false;  // the same finger lifted this frame: its new press starts next frame
        // Past the limit a new finger is dropped, and its later moves and lift find no touch and
        // are ignored.
        if (touches_.size() >= MAX_TOUCHES) return true;
        touches_.push_back({e.code, e.position, Vector2::zero, e.position, TouchPhase::Began, fromMouse});
        if (drivesMouse) {
            mouseActsAsTouch = false;
            mousePosition_ = e.position;
            SetKey(KeyCode::Mouse0, true);
        }
        return true;
    }
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return true;
    if (touch->phase == TouchPhase::Began) return false;  // a press gets a frame of its own
    const Vector2 delta = e.position - touch->position;
    if (e.type == Type::TouchMove) {
        if (delta == Vector2::zero) return true;
        // Several moves in one frame add up: x going 10, 14, 20 leaves a delta of 10 and a
        // position of 20.
        touch->deltaPosition += delta;
        touch->position = e.position;
        touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = e.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    if (drivesMouse) {
        mouseDelta_ += e.type == Type::TouchMove ? delta : Vector2::zero;
        mousePosition_ = touch->position;
        if (e.type != Type::TouchMove) SetKey(KeyCode::Mouse0, false);
    }
    return true;
}

// Needs down_ to be empty, which the FocusLost case checks first, because SetKey refuses to
// release a key pressed this frame. Held keys get their up_ edge; touches already Ended keep that
// phase.
void InputState::ReleaseEverything() {
    for (size_t i = 1; i < held_.size(); ++i)
        if (held_[i]) SetKey(static_cast<KeyCode>(i), false);
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    deviceMouseButtons_.reset();
    padHeld_.reset();
    padAxes_.fill(0);
}

bool InputState::MouseButtonForActions(int button) const {
    return mouseFeedsActions && button >= 0 && button < static_cast<int>(deviceMouseButtons_.size()) &&
           deviceMouseButtons_[static_cast<size_t>(button)];
}

const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* InputState::MutableTouch(int fingerId) {
    return const_cast<Touch*>(FindTouch(fingerId));
}

bool InputState::HasRealTouch() const {
    for (const Touch& t : touches_)
        if (!t.fromMouse) return true;
    return false;
}

// touches_ is in order of arrival, so the first entry not made by the mouse is the oldest real
// finger.
bool InputState::IsFirstTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (!t.fromMouse) return t.fingerId == fingerId;
    return false;
}

void InputState::SetControl(std::string_view name, Vector2 value) {
    for (Control& c : controls_)
        if (c.name == name) {
            c.value = value;
            return;
        }
    controls_.push_back({std::string(name), value});
}

// A control nobody has written reads as zero, so a binding to it stays idle.
Vector2 InputState::GetControl(std::string_view name) const {
    for (const Control& c : controls_)
        if (c.name == name) return c.value;
    return Vector2::zero;
}

}  // namespace eng
