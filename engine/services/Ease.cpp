/*
 * Maps a time fraction to eased progress with one formula per Ease value, leaving the multi-part
 * bounce to a helper. t is not clamped, so callers must keep it within 0 to 1.
 */
#include "engine/services/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

float OutBounce(float t) {
    // STRENGTH is SPAN squared, which makes the arcs meet at 1: at t = 2 / SPAN the second gives
    // 0.5 * 0.5 + 0.75 = 1.
    constexpr float STRENGTH = 7.5625f;
    constexpr float SPAN = 2.75f;
    if (t < 1 / SPAN) return STRENGTH * t * t;
    if (t < 2 / SPAN) {
        t -= 1.5f / SPAN;
        return STRENGTH * t * t + 0.75f;
    }
    if (t < 2.5f / SPAN) {
        t -= 2.25f / SPAN;
        return STRENGTH * t * t + 0.9375f;
    }
    t -= 2.625f / SPAN;
    return STRENGTH * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::OutBack: {
            constexpr float OVERSHOOT = 1.70158f;
            return 1 + (OVERSHOOT + 1) * std::pow(t - 1, 3.0f) + OVERSHOOT * std::pow(t - 1, 2.0f);
        }
        case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached by a value outside the enum, which then behaves like Linear.
    return t;
}

}  // namespace eng
