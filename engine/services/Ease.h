#pragma once
#include <span>

#include "engine/services/EnumNames.h"

namespace eng {

// Easing curves over normalised time 0..1; each starts at 0 and ends at 1. OutBack overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InOutSine, OutBounce };

float EaseValue(Ease ease, float t);

// By name, so data assets can choose one.
inline constexpr EnumName<Ease> EASE_NAMES[] = {
    {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::OutBack, "OutBack"}, {Ease::InOutSine, "InOutSine"},
    {Ease::OutBounce, "OutBounce"},
};
constexpr std::span<const EnumName<Ease>> EnumNames(Ease) { return EASE_NAMES; }

}  // namespace eng
