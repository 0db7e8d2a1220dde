#pragma once
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace eng {

// Keys, mouse, touches, gamepad and on-screen controls as of this frame, built from raw events.
// Events are queued as they arrive and applied at the start of the next frame. A release of
// something pressed in the same frame waits one frame, so a quick tap is still seen as a press
// and then a release.
class InputState {
public:
    static constexpr size_t MAX_TOUCHES = 16;

    InputState();

    void Push(const InputEvent& event) { pending_.push_back(event); }
    // What arrived and is still to be applied, oldest first.
    const std::vector<InputEvent>& pending() const { return pending_; }
    // Ends last frame's edges and phases, then applies what arrived since.
    void BeginFrame();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }

    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScroll() const { return mouseScroll_; }

    // The mouse as the input actions see it: the device's own buttons, motion and wheel, never
    // the first finger standing in for it (a touch screen is not a mouse), and nothing at all
    // while `mouseFeedsActions` is off.
    bool MouseButtonForActions(int button) const;
    Vector2 MouseDeltaForActions() const { return mouseFeedsActions ? deviceMouseDelta_ : Vector2::zero; }
    Vector2 MouseScrollForActions() const { return mouseFeedsActions ? mouseScroll_ : Vector2::zero; }
    // Off where the mouse only stands in for a finger (touch play): the on-screen controls then
    // take its presses, and none reaches an action's mouse binding as well.
    bool mouseFeedsActions = true;

    // Ordered by start, newest last; a lifted touch stays for the frame it lifted.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    // Left button as a finger; on by default, off where real touches drive the mouse instead.
    bool mouseActsAsTouch = true;

    bool GetGamepadButton(GamepadButton button) const { return padHeld_[static_cast<size_t>(button)]; }
    bool GetGamepadButtonDown(GamepadButton button) const { return padDown_[static_cast<size_t>(button)]; }
    float GetGamepadAxis(GamepadAxis axis) const { return padAxes_[static_cast<size_t>(axis)]; }

    // Values written by on-screen widgets (a stick's direction, a button's 0/1), read by
    // input-action bindings "OnScreen/<name>".
    void SetControl(std::string_view name, Vector2 value);
    Vector2 GetControl(std::string_view name) const;

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void EndFrame();
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool SetKey(KeyCode key, bool down);
    bool TouchEvent(const InputEvent& event, bool fromMouse);
    void ReleaseEverything();
    Touch* MutableTouch(int fingerId);
    bool IsFirstTouch(int fingerId) const;
    bool HasRealTouch() const;

    std::vector<InputEvent> pending_;
    std::bitset<KEY_CODE_COUNT> held_, down_, up_;
    Vector2 mousePosition_, mouseDelta_, mouseScroll_;
    std::bitset<3> deviceMouseButtons_;
    Vector2 deviceMouseDelta_;
    std::vector<Touch> touches_;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> padHeld_, padDown_;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> padAxes_{};

    struct Control {
        std::string name;
        Vector2 value;
    };
    std::vector<Control> controls_;
};

}  // namespace eng
