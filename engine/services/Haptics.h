#pragma once

namespace eng {

// One short vibration. Desktops have no motor: the request is logged and counted.
class Haptics {
public:
    static void Vibrate();
    static int vibrationCount();
    static void ResetCount();
};

}  // namespace eng
