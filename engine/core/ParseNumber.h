#pragma once
#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace eng {

// Reads the whole of `text` as a number: no leading or trailing characters, no overflow, and for
// floating point a finite value. `out` is left alone when the text is not such a number.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next != end) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace eng
