#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes RGBA8 rows (top first) as a PNG. False, with the reason logged, when it cannot.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace eng
