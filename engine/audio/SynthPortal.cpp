/*
 * Synthesizes short whooshes from one pitch-glide recipe, varying the length, end pitches and
 * noise seed; opening glides upwards, closing and passing glide down.
 */
#include <cmath>

#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

namespace {

// A sine gliding from one pitch to another under airy band noise: the portal's whoosh.
Buffer Sweep(float seconds, float fromHz, float toHz, uint32_t seed) {
    Buffer out = Silence(seconds);
    Noise noise(seed);
    Biquad air(Biquad::Kind::BandPass, fromHz * 2, 2.0f);
    float phase = 0.0f;
    Mix(out, 0.0f, seconds, [&](float t) {
        const float k = t / seconds;
        // Equal times cover equal musical intervals: 180 to 720 Hz passes 360 halfway, not 450.
        const float hz = fromHz * std::pow(toHz / fromHz, k);
        phase += TAU * hz / RATE;
        air.Set(hz * 2, 2.0f);
        // Starts and ends at zero, so the clip has no click at either edge.
        const float swell = std::sin(k * 3.14159265f);
        return (std::sin(phase) * 0.6f + std::sin(phase * 1.5f) * 0.2f + air(noise.White()) * 0.8f) * swell;
    });
    Normalize(out, 0.7f);
    return out;
}

}  // namespace

Buffer PortalOpen() { return Sweep(0.55f, 180.0f, 720.0f, 31); }
Buffer PortalClose() { return Sweep(0.45f, 640.0f, 140.0f, 37); }
Buffer PortalPass() { return Sweep(0.25f, 900.0f, 300.0f, 41); }

}  // namespace eng::synth
