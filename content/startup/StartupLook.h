#pragma once
#include "engine/math/Color.h"

// The start-up screens' palette: deep blue night, warm orange accent, soft text.
namespace startup_look {

inline constexpr eng::Color NIGHT{0.07f, 0.09f, 0.15f, 1};
inline constexpr eng::Color NIGHT_TOP{0.12f, 0.17f, 0.30f, 1};
inline constexpr eng::Color PANEL{0.13f, 0.16f, 0.24f, 0.92f};
inline constexpr eng::Color TRACK{1, 1, 1, 0.12f};
inline constexpr eng::Color ACCENT{1.0f, 0.62f, 0.20f, 1};
inline constexpr eng::Color GO{0.28f, 0.78f, 0.45f, 1};
inline constexpr eng::Color TEXT{0.93f, 0.95f, 0.98f, 1};
inline constexpr eng::Color MUTED{0.66f, 0.72f, 0.82f, 1};

}  // namespace startup_look
