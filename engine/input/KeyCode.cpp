/*
 * Converts between key codes and the names used in scripts and layouts. One table is indexed by
 * the enum's value and serves both directions; a second, searched only when the first has no
 * match, accepts other spellings.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace eng {
namespace {

// The order must match the KeyCode enum entry for entry: "a" is 1, "0" is 27, "space" is 37. A
// missing name would shift those after it and leave an empty one at the end.
constexpr std::array<std::string_view, KEY_CODE_COUNT> NAMES = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "return", "escape", "tab", "backspace", "delete", "insert", "home", "end", "pageup", "pagedown",
    "up", "down", "left", "right",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "minus", "equals", "leftbracket", "rightbracket", "semicolon", "quote", "comma", "period", "slash", "backslash",
    "backquote", "capslock",
    "mouse0", "mouse1", "mouse2",
};

// Other spellings people write: the enum's names and common synonyms.
struct Alias {
    std::string_view name;
    KeyCode key;
};
// Needed only where a spelling differs by more than case: "LeftShift" already matches the main
// table, "Alpha1" does not.
constexpr Alias ALIASES[] = {
    {"alpha0", KeyCode::Alpha0}, {"alpha1", KeyCode::Alpha1}, {"alpha2", KeyCode::Alpha2},
    {"alpha3", KeyCode::Alpha3}, {"alpha4", KeyCode::Alpha4}, {"alpha5", KeyCode::Alpha5},
    {"alpha6", KeyCode::Alpha6}, {"alpha7", KeyCode::Alpha7}, {"alpha8", KeyCode::Alpha8},
    {"alpha9", KeyCode::Alpha9}, {"enter", KeyCode::Return}, {"esc", KeyCode::Escape},
    {"uparrow", KeyCode::UpArrow}, {"downarrow", KeyCode::DownArrow}, {"leftarrow", KeyCode::LeftArrow},
    {"rightarrow", KeyCode::RightArrow}, {"shift", KeyCode::LeftShift}, {"ctrl", KeyCode::LeftControl},
    {"control", KeyCode::LeftControl}, {"alt", KeyCode::LeftAlt},
};

// Only the first argument is lowered, so table entries must be lower-case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

// Unknown, empty and "none" all give None; a caller that cares must check the text itself.
KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < NAMES.size(); ++i)
        if (EqualsIgnoreCase(name, NAMES[i])) return static_cast<KeyCode>(i);
    for (const Alias& alias : ALIASES)
        if (EqualsIgnoreCase(name, alias.name)) return alias.key;
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < NAMES.size() ? NAMES[index] : NAMES[0];
}

}  // namespace eng
