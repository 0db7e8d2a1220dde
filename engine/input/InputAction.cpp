/*
 * Turns text paths such as Gamepad/leftStick into bindings and, frame by frame, reduces an
 * action's bindings to one value whose changes raise the callbacks. AddBinding keeps only the
 * paths Parse accepts, Update calls Read on each binding and takes the strongest result, and Raise
 * sends out the phases. Presses and releases are found by comparing that result with value_ from
 * the Update before, so Update should run once a frame, after the InputState has applied its
 * events.
 */
#include "engine/input/InputAction.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/input/InputState.h"

namespace eng {
namespace {

// index holds the enum value or button number that goes into InputBinding::index, and Read casts
// it back.
struct NamedIndex {
    std::string_view name;
    int index;
};

constexpr NamedIndex GAMEPAD_BUTTONS[] = {
    {"buttonSouth", static_cast<int>(GamepadButton::South)},
    {"buttonEast", static_cast<int>(GamepadButton::East)},
    {"buttonWest", static_cast<int>(GamepadButton::West)},
    {"buttonNorth", static_cast<int>(GamepadButton::North)},
    {"select", static_cast<int>(GamepadButton::Back)},
    {"guide", static_cast<int>(GamepadButton::Guide)},
    {"start", static_cast<int>(GamepadButton::Start)},
    {"leftStickPress", static_cast<int>(GamepadButton::LeftStick)},
    {"rightStickPress", static_cast<int>(GamepadButton::RightStick)},
    {"leftShoulder", static_cast<int>(GamepadButton::LeftShoulder)},
    {"rightShoulder", static_cast<int>(GamepadButton::RightShoulder)},
    {"dpadUp", static_cast<int>(GamepadButton::DpadUp)},
    {"dpadDown", static_cast<int>(GamepadButton::DpadDown)},
    {"dpadLeft", static_cast<int>(GamepadButton::DpadLeft)},
    {"dpadRight", static_cast<int>(GamepadButton::DpadRight)},
};

constexpr NamedIndex MOUSE_BUTTONS[] = {{"leftButton", 0}, {"rightButton", 1}, {"middleButton", 2}};

const NamedIndex* Lookup(std::span<const NamedIndex> table, std::string_view name) {
    for (const NamedIndex& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Rescales what lies outside the dead zone so the output starts from 0 at its edge and does not
// jump: a length of 0.5625 gives (0.5625 - 0.125) / 0.875 = 0.5. The cap at 1 matters for
// diagonals, as (1, 1) has length 1.41. The early return also keeps the division from meeting a
// zero length.
Vector2 Deadzoned(Vector2 stick) {
    const float length = stick.magnitude();
    if (length < InputAction::STICK_DEADZONE) return Vector2::zero;
    const float scaled = std::min(1.0f, (length - InputAction::STICK_DEADZONE) / (1 - InputAction::STICK_DEADZONE));
    return stick / length * scaled;
}

}  // namespace

// On failure the returned binding is only partly filled, so callers must look at error first. The
// path splits at its first slash: OnScreen/a/b names the control a/b.
InputBinding InputBinding::Parse(std::string_view path, std::string& error) {
    InputBinding binding;
    binding.path = std::string(path);
    error.clear();
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash + 1 >= path.size()) {
        error = "binding '" + binding.path + "' is not DEVICE/CONTROL";
        return binding;
    }
    const std::string_view device = path.substr(0, slash);
    const std::string_view control = path.substr(slash + 1);
    binding.control = std::string(control);
    if (device == "Keyboard") {
        binding.index = static_cast<int>(KeyCodeFromName(control));
        if (binding.index == 0) error = "unknown key '" + binding.control + "'";
    } else if (device == "Mouse") {
        if (control == "delta") {
            binding.source = Source::MouseDelta;
        } else if (control == "scroll") {
            binding.source = Source::MouseScroll;
        } else if (const NamedIndex* button = Lookup(MOUSE_BUTTONS, control)) {
            binding.source = Source::MouseButton;
            binding.index = button->index;
        } else {
            error = "unknown mouse control '" + binding.control + "'";
        }
    } else if (device == "Gamepad") {
        if (control == "leftStick" || control == "rightStick") {
            binding.source = Source::GamepadStick;
            binding.index = control == "leftStick" ? 0 : 1;
        } else if (control == "leftTrigger" || control == "rightTrigger") {
            binding.source = Source::GamepadTrigger;
            binding.index = static_cast<int>(control == "leftTrigger" ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger);
        } else if (const NamedIndex* button = Lookup(GAMEPAD_BUTTONS, control)) {
            binding.source = Source::GamepadButton;
            binding.index = button->index;
        } else {
            error = "unknown gamepad control '" + binding.control + "'";
        }
    } else if (device == "OnScreen") {
        // Any name is accepted here, since a control comes into being when it is first written;
        // until then it reads as zero.
        binding.source = Source::OnScreen;
    } else {
        error = "unknown device '" + std::string(device) + "' (Keyboard, Mouse, Gamepad or OnScreen)";
    }
    return binding;
}

InputBinding InputBinding::Composite(InputBinding up, InputBinding down, InputBinding left, InputBinding right) {
    InputBinding binding;
    binding.source = Source::Composite;
    binding.path = "2DVector(" + up.path + "," + down.path + "," + left.path + "," + right.path + ")";
    binding.control = "2DVector";
    binding.parts = {std::move(up), std::move(down), std::move(left), std::move(right)};
    return binding;
}

// Sources with a single number put it in x and leave y at 0; x is where Button actions and
// ReadFloat look.
Vector2 InputBinding::Read(const InputState& state) const {
    switch (source) {
    case Source::Key:
        return {state.GetKey(static_cast<KeyCode>(index)) ? 1.0f : 0.0f, 0};
    case Source::MouseButton:
        return {state.MouseButtonForActions(index) ? 1.0f : 0.0f, 0};
    case Source::MouseDelta:
        return state.MouseDeltaForActions();
    case Source::MouseScroll:
        return state.MouseScrollForActions();
    case Source::GamepadButton:
        return {state.GetGamepadButton(static_cast<GamepadButton>(index)) ? 1.0f : 0.0f, 0};
    case Source::GamepadStick: {
        const auto x = static_cast<GamepadAxis>(index == 0 ? GamepadAxis::LeftX : GamepadAxis::RightX);
        const auto y = static_cast<GamepadAxis>(index == 0 ? GamepadAxis::LeftY : GamepadAxis::RightY);
        return Deadzoned({state.GetGamepadAxis(x), state.GetGamepadAxis(y)});
    }
    case Source::GamepadTrigger:
        return {state.GetGamepadAxis(static_cast<GamepadAxis>(index)), 0};
    case Source::OnScreen:
        return state.GetControl(control);
    case Source::Composite: {
        // Each part becomes 0 or 1 at PRESS_POINT, so a trigger at 0.4 adds nothing. Parts are
        // indexed up 0, down 1, left 2, right 3: up with right gives (1, 1), normalised to about
        // (0.71, 0.71), so a diagonal is no longer than a straight push.
        auto part = [&](size_t i) { return parts[i].Read(state).magnitude() >= InputAction::PRESS_POINT ? 1.0f : 0.0f; };
        return Vector2{part(3) - part(2), part(0) - part(1)}.normalized();
    }
    }
    return Vector2::zero;
}

bool InputAction::AddBinding(std::string_view path, std::string* error) {
    std::string message;
    InputBinding binding = InputBinding::Parse(path, message);
    if (!message.empty()) {
        if (error) *error = message;
        return false;
    }
    bindings_.push_back(std::move(binding));
    return true;
}

// Ends an action in progress as a release would, so listeners that saw started also get canceled.
// Zeroing value_ means a control still held when the action is enabled again counts as a new
// press.
void InputAction::Disable() {
    enabled_ = false;
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
        Raise(canceled, InputActionPhase::Canceled, Vector2::zero, lastControl_);
    value_ = Vector2::zero;
    phase_ = InputActionPhase::Waiting;
}

void InputAction::Update(const InputState& state) {
    // Cleared before the enabled check, so a disabled action does not go on reporting an old edge.
    pressedThisFrame_ = releasedThisFrame_ = false;
    if (!enabled_) return;

    // The strongest binding wins, so a held key and an idle stick do not fight.
    Vector2 value = injected_;
    std::string_view control = injected_ == Vector2::zero ? std::string_view{} : std::string_view{"automation"};
    float strongest = value.sqrMagnitude();
    for (const InputBinding& binding : bindings_) {
        Vector2 v = binding.Read(state);
        // A button has no direction: a stick pushed fully left, (-1, 0), becomes (1, 0) and passes
        // the test on x below.
        if (type_ == InputActionType::Button) v = {v.magnitude(), 0};
        // Strictly greater, so on a tie the injected value or the earlier binding stays, and a
        // resting binding never takes over.
        if (v.sqrMagnitude() > strongest) {
            strongest = v.sqrMagnitude();
            value = v;
            control = binding.control;
        }
    }

    const Vector2 previous = value_;
    // Stored before the callbacks below run, so ReadValue inside one gives the new value.
    value_ = value;
    if (type_ == InputActionType::Button) {
        const bool wasPressed = previous.x >= PRESS_POINT;
        // Only crossing PRESS_POINT counts: 0.3, 0.6, 0.8, 0.4 over four frames gives a press at
        // 0.6 and a release at 0.4.
        const bool pressed = value.x >= PRESS_POINT;
        if (pressed && !wasPressed) {
            pressedThisFrame_ = true;
            lastControl_ = control;
            Raise(started, InputActionPhase::Started, value, control);
            Raise(performed, InputActionPhase::Performed, value, control);
        } else if (!pressed && wasPressed) {
            releasedThisFrame_ = true;
            // No binding may be active by now, so the control that began the press is named
            // instead.
            Raise(canceled, InputActionPhase::Canceled, Vector2::zero, lastControl_);
            phase_ = InputActionPhase::Waiting;
        }
        return;
    }

    const bool wasActive = previous != Vector2::zero;
    const bool active = value != Vector2::zero;
    if (active) {
        if (!wasActive) {
            pressedThisFrame_ = true;
            Raise(started, InputActionPhase::Started, value, control);
        }
        // A stick held still raises performed once, not on each frame.
        if (!wasActive || value.x != previous.x || value.y != previous.y) {
            lastControl_ = control;
            Raise(performed, InputActionPhase::Performed, value, control);
        }
    } else if (wasActive) {
        releasedThisFrame_ = true;
        Raise(canceled, InputActionPhase::Canceled, Vector2::zero, lastControl_);
        phase_ = InputActionPhase::Waiting;
    }
}

void InputAction::Raise(Event<const InputActionContext&>& event, InputActionPhase phase, Vector2 value,
                        std::string_view control) {
    // Set before the callbacks run, so phase() agrees with the context they receive.
    phase_ = phase;
    event.Invoke(InputActionContext{*this, phase, value, control});
}

}  // namespace eng
