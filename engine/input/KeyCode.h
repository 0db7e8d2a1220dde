#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Keyboard keys and mouse buttons the game can ask about. Mouse buttons are keys too, so a
// setting can bind either.
enum class KeyCode : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash,
    BackQuote, CapsLock,
    Mouse0, Mouse1, Mouse2,
    Count
};

inline constexpr int KEY_CODE_COUNT = static_cast<int>(KeyCode::Count);

// Lower-case names as written in scripts and input layouts: "a", "space", "leftshift", "mouse0";
// the digit row is "1" to "9" and "0". The enum's own spelling ("Alpha1", "LeftShift") is
// accepted too, in any case.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace eng
