#pragma once
#include <cstdint>

namespace eng {

// A mixer group the game switches as a whole: sound effects off silences every effect source,
// playing or still to start, while music goes on.
enum class AudioGroup : uint8_t { Effects, Music };

}  // namespace eng
