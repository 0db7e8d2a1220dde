#pragma once
#include <cstdint>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace eng {

enum class GamepadButton : uint8_t {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// A raw platform event, as the SDL pump or automation reports it. Positions are engine screen
// pixels (origin bottom-left, y up).
struct InputEvent {
    enum class Type : uint8_t {
        KeyDown, KeyUp,
        MouseMove,         // position, delta
        MouseButtonDown,   // code = button 0..2
        MouseButtonUp,
        MouseScroll,       // delta
        TouchDown,         // code = finger id, position
        TouchMove,
        TouchUp,
        TouchCancel,
        GamepadButtonDown, // code = GamepadButton
        GamepadButtonUp,
        GamepadAxisMotion, // code = GamepadAxis, value -1..1 (triggers 0..1, stick y up)
        FocusLost,         // everything held is let go
    };

    Type type;
    int code = 0;
    Vector2 position;
    Vector2 delta;
    float value = 0;

    static InputEvent Key(KeyCode key, bool down) {
        return {down ? Type::KeyDown : Type::KeyUp, static_cast<int>(key)};
    }
    static InputEvent TouchAt(Type type, int fingerId, Vector2 at) { return {type, fingerId, at}; }
};

}  // namespace eng
