#pragma once
// Internal to engine/audio: the small signal toolkit the synthesizer's recipes are made of.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng::synth {

constexpr int RATE = 44100;
constexpr float TAU = 6.28318530718f;

using Buffer = std::vector<float>;

inline Buffer Silence(float seconds) { return Buffer(static_cast<size_t>(seconds * RATE), 0.0f); }
inline float TimeOf(size_t sample) { return static_cast<float>(sample) / RATE; }
inline size_t SampleOf(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * RATE); }

// Deterministic white noise, so every run makes the same clips.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float White() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    float Uniform() { return White() * 0.5f + 0.5f; }
    // Leaky integrated white noise: the deep rumble of wind and explosions.
    float Brown() {
        brown_ = brown_ * 0.996f + White() * 0.06f;
        return brown_;
    }

private:
    uint32_t state_;
    float brown_ = 0.0f;
};

// Two-pole filter after the usual cookbook formulas; cut-off and Q may change per sample.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float hz, float q = 0.707f) : kind_(kind) { Set(hz, q); }
    void Set(float hz, float q = 0.707f) {
        const float w = TAU * std::clamp(hz, 10.0f, RATE * 0.45f) / RATE;
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        switch (kind_) {
            case Kind::LowPass: b0_ = (1 - c) / 2; b1_ = 1 - c; b2_ = (1 - c) / 2; break;
            case Kind::HighPass: b0_ = (1 + c) / 2; b1_ = -(1 + c); b2_ = (1 + c) / 2; break;
            case Kind::BandPass: b0_ = alpha; b1_ = 0; b2_ = -alpha; break;
        }
        b0_ /= a0; b1_ /= a0; b2_ /= a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
    }
    float operator()(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return y;
    }

private:
    Kind kind_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear attack, then exponential decay with the given time constant.
inline float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

inline float NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

inline void Normalize(Buffer& buffer, float peak) {
    float highest = 0.0f;
    for (float s : buffer) highest = std::max(highest, std::fabs(s));
    if (highest <= 0.0f) return;
    const float gain = peak / highest;
    for (float& s : buffer) s *= gain;
}

inline void Saturate(Buffer& buffer, float drive) {
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : buffer) s = std::tanh(s * drive) * norm;
}

inline void FadeOut(Buffer& buffer, float seconds) {
    const size_t n = std::min(buffer.size(), SampleOf(seconds));
    for (size_t i = 0; i < n; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

// Blends the last `seconds` into the start and drops them, so the clip loops without a click.
inline void CloseLoop(Buffer& buffer, float seconds) {
    const size_t n = std::min(buffer.size() / 2, SampleOf(seconds));
    const size_t keep = buffer.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        buffer[i] = buffer[i] * t + buffer[keep + i] * (1.0f - t);
    }
    buffer.resize(keep);
}

// Adds `voice(t)` for `seconds` from `start`, wrapping round the end when `wrap` is set so
// notes ringing past the end of a loop sound at its start.
template <class Voice>
void Mix(Buffer& buffer, float start, float seconds, Voice&& voice, bool wrap = false) {
    const size_t first = SampleOf(start);
    const size_t count = SampleOf(seconds);
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= buffer.size()) {
            if (!wrap) break;
            at %= buffer.size();
        }
        buffer[at] += voice(TimeOf(i));
    }
}

// A metallic tick: a very short band of noise with a ring.
inline void Tick(Buffer& out, float at, float hz, float level, Noise& noise) {
    Biquad band(Biquad::Kind::BandPass, hz, 4.0f);
    float phase = 0.0f;
    Mix(out, at, 0.04f, [&](float t) {
        phase += TAU * hz * 1.3f / RATE;
        return level * (band(noise.White()) * 3.0f * Envelope(t, 0.0002f, 0.003f) +
                        0.3f * std::sin(phase) * Envelope(t, 0.0005f, 0.008f));
    });
}

}  // namespace eng::synth
