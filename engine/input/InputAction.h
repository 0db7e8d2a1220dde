#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

class InputState;
class InputAction;

enum class InputActionType { Button, Vector2 };
enum class InputActionPhase { Waiting, Started, Performed, Canceled };

// What a callback receives. `control` names the control that raised the phase ("space",
// "leftButton", "leftStick", an on-screen control's name, "automation").
struct InputActionContext {
    const InputAction& action;
    InputActionPhase phase;
    Vector2 value;
    std::string_view control;

    float ReadFloat() const { return value.x; }
    bool ReadButton() const { return value.x >= 0.5f; }
};

// One source of an action's value, parsed from a path:
//   Keyboard/<key>            ("Keyboard/w", "Keyboard/space", "Keyboard/1")
//   Mouse/leftButton|rightButton|middleButton|delta|scroll   (delta in pixels per frame; the
//                             device alone: see InputState::MouseButtonForActions)
//   Gamepad/buttonSouth|buttonEast|buttonWest|buttonNorth|start|select|leftShoulder|
//           rightShoulder|leftStickPress|rightStickPress|dpadUp|dpadDown|dpadLeft|dpadRight|
//           leftStick|rightStick|leftTrigger|rightTrigger
//   OnScreen/<control name>   (written by on-screen widgets)
// A 2D composite combines four button paths into a vector (opposite parts cancel; normalised).
struct InputBinding {
    enum class Source { Key, MouseButton, MouseDelta, MouseScroll, GamepadButton, GamepadStick, GamepadTrigger, OnScreen, Composite };

    Source source = Source::Key;
    int index = 0;          // key code, mouse button, gamepad button, stick (0 left, 1 right) or trigger
    std::string path;
    std::string control;    // the path's last part
    std::vector<InputBinding> parts;  // composite: up, down, left, right

    // Empty error on success.
    static InputBinding Parse(std::string_view path, std::string& error);
    static InputBinding Composite(InputBinding up, InputBinding down, InputBinding left, InputBinding right);
    Vector2 Read(const InputState& state) const;
};

// A named action with a value type, its bindings and phase callbacks.
// Button: started then performed in the frame it is pressed, canceled (value 0) on release.
// Vector2: started when the value leaves zero, performed on every change, canceled back at zero.
class InputAction {
public:
    static constexpr float PRESS_POINT = 0.5f;
    static constexpr float STICK_DEADZONE = 0.125f;

    InputAction(std::string name, InputActionType type) : name_(std::move(name)), type_(type) {}

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    InputActionPhase phase() const { return phase_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // False (and an error) for a path that names nothing.
    bool AddBinding(std::string_view path, std::string* error = nullptr);
    void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }
    void ClearBindings() { bindings_.clear(); }

    bool enabled() const { return enabled_; }
    void Enable() { enabled_ = true; }
    void Disable();

    Vector2 ReadValue() const { return value_; }
    bool IsPressed() const { return value_.magnitude() >= PRESS_POINT; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }

    // Automation and tests: holds a value as if a control named "automation" produced it, until
    // set back to zero.
    void SetInjectedValue(Vector2 value) { injected_ = value; }

    Event<const InputActionContext&> started, performed, canceled;

    // Reads the bindings and raises this frame's phases.
    void Update(const InputState& state);

private:
    void Raise(Event<const InputActionContext&>& event, InputActionPhase phase, Vector2 value, std::string_view control);

    std::string name_;
    InputActionType type_;
    std::vector<InputBinding> bindings_;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    Vector2 value_;
    Vector2 injected_;
    std::string lastControl_;
    bool enabled_ = true;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
};

}  // namespace eng
