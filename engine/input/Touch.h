#pragma once
#include "engine/math/Vector2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in engine screen pixels (origin bottom-left, y up).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;  // the desktop's left button standing in for a finger
};

// The desktop mouse's stand-in finger; also the id the UI uses for "the mouse".
inline constexpr int MOUSE_FINGER_ID = -1;

}  // namespace eng
