#pragma once

namespace eng {

enum class CursorLockMode { None, Locked, Confined };

// The desktop pointer. Locked hides it and reports relative motion only, for mouse look.
class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace eng
