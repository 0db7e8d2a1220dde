#pragma once
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace eng {

// The game's view of this frame's input, read from the current InputSystem. Without one every
// query reads as nothing pressed.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();              // screen pixels, origin bottom-left
    static Vector2 mouseScrollDelta();

    // "Mouse X" / "Mouse Y": pointer motion in pixels x 0.1 this frame;
    // "Horizontal" / "Vertical": -1..1 from A/D, W/S and the arrow keys;
    // "Mouse ScrollWheel": the wheel's vertical steps x 0.1. Unknown names read 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    static int touchCount();
    static Touch GetTouch(int index);  // index in 0..touchCount()-1
    static bool touchSupported();
};

}  // namespace eng
