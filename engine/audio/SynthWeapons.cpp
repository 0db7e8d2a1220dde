// Weapon handling and melee foley: magazines, shells, draw and holster, casings, swings and hits.
#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

namespace {

// Filtered noise swept between two centre frequencies: slides, cloth and swings.
void Sweep(Buffer& out, float at, float seconds, float fromHz, float toHz, float level, Noise& noise, float q = 1.5f) {
    Biquad band(Biquad::Kind::BandPass, fromHz, q);
    Mix(out, at, seconds, [&](float t) {
        const float x = t / seconds;
        band.Set(fromHz + (toHz - fromHz) * x, q);
        // A rise and fall over the sweep, loudest a little past the middle.
        const float shape = std::sin(3.14159265f * std::pow(x, 0.8f));
        return band(noise.White()) * level * shape;
    });
}

// A low knock: a falling sine with a puff of dark noise.
void Thud(Buffer& out, float at, float hz, float level, Noise& noise) {
    Biquad body(Biquad::Kind::LowPass, 400.0f);
    float phase = 0.0f;
    Mix(out, at, 0.15f, [&](float t) {
        phase += TAU * (hz + hz * std::exp(-t / 0.01f)) / RATE;
        return level * (std::sin(phase) * Envelope(t, 0.0005f, 0.03f) + body(noise.White()) * 1.5f * Envelope(t, 0.0005f, 0.015f));
    });
}

// One layer of handling foley: a tick, a knock or a swept rustle.
struct Layer {
    enum class Kind { Tick, Thud, Sweep } kind;
    float at;
    float hz;       // Sweep: where it starts
    float level;
    float toHz = 0;  // Sweep only
    float seconds = 0;
};

// The layers in order over silence of `length`, from one noise stream.
Buffer Foley(float length, uint32_t seed, std::initializer_list<Layer> layers, float peak) {
    Buffer out = Silence(length);
    Noise noise(seed);
    for (const Layer& layer : layers) {
        switch (layer.kind) {
            case Layer::Kind::Tick: Tick(out, layer.at, layer.hz, layer.level, noise); break;
            case Layer::Kind::Thud: Thud(out, layer.at, layer.hz, layer.level, noise); break;
            case Layer::Kind::Sweep: Sweep(out, layer.at, layer.seconds, layer.hz, layer.toHz, layer.level, noise); break;
        }
    }
    Normalize(out, peak);
    return out;
}

constexpr Layer::Kind TICK = Layer::Kind::Tick, THUD = Layer::Kind::Thud, SWEEP = Layer::Kind::Sweep;

}  // namespace

// Catch pressed, the magazine sliding out, clear of the well.
Buffer MagazineOut() {
    return Foley(0.35f, 201,
                 {{TICK, 0.0f, 1700.0f, 1.0f}, {SWEEP, 0.02f, 3000.0f, 0.35f, 1800.0f, 0.18f}, {TICK, 0.2f, 1100.0f, 0.6f}},
                 0.8f);
}

// Seated, then the latch.
Buffer MagazineIn() {
    return Foley(0.3f, 202, {{TICK, 0.0f, 1300.0f, 1.0f}, {THUD, 0.0f, 140.0f, 0.6f}, {TICK, 0.03f, 2700.0f, 0.7f}},
                 0.8f);
}

Buffer ShellInsert() {
    return Foley(0.25f, 203, {{TICK, 0.0f, 2200.0f, 0.9f}, {THUD, 0.004f, 180.0f, 0.5f}, {TICK, 0.05f, 1600.0f, 0.4f}},
                 0.75f);
}

// Out of the holster with a rising rustle, ready with a click.
Buffer Draw() {
    return Foley(0.4f, 204,
                 {{TICK, 0.0f, 2400.0f, 0.5f}, {SWEEP, 0.0f, 900.0f, 0.45f, 3800.0f, 0.3f}, {TICK, 0.3f, 2900.0f, 1.0f}},
                 0.75f);
}

Buffer Holster() {
    return Foley(0.4f, 205,
                 {{TICK, 0.0f, 2100.0f, 0.7f}, {SWEEP, 0.0f, 3200.0f, 0.45f, 700.0f, 0.28f}, {THUD, 0.28f, 110.0f, 0.6f}},
                 0.7f);
}

// A spent case ringing as it bounces, each bounce quieter and sooner.
Buffer Casing() {
    Buffer out = Silence(0.35f);
    const float bounces[] = {0.0f, 0.09f, 0.155f, 0.2f, 0.23f};
    for (int b = 0; b < 5; ++b) {
        const float level = std::pow(0.6f, static_cast<float>(b));
        float p1 = 0.0f, p2 = 0.0f;
        Mix(out, bounces[b], 0.12f, [&](float t) {
            p1 += TAU * 4700.0f / RATE;
            p2 += TAU * 6900.0f / RATE;
            return level * (std::sin(p1) + 0.6f * std::sin(p2)) * Envelope(t, 0.0003f, 0.025f);
        });
    }
    Normalize(out, 0.6f);
    return out;
}

Buffer MeleeSwing() {
    Buffer out = Silence(0.3f);
    Noise noise(206);
    Sweep(out, 0.0f, 0.28f, 500.0f, 1600.0f, 1.0f, noise, 1.2f);
    Normalize(out, 0.7f);
    return out;
}

// A blade or bat meeting a body: a crack, a heavy knock and a short crunch.
Buffer MeleeHit() {
    Buffer out = Silence(0.3f);
    Noise noise(207);
    Biquad crunch(Biquad::Kind::BandPass, 1400.0f, 0.9f);
    Mix(out, 0.0f, 0.3f, [&](float t) { return crunch(noise.White()) * 1.6f * Envelope(t, 0.0005f, 0.03f); });
    Thud(out, 0.0f, 75.0f, 1.4f, noise);
    Tick(out, 0.0f, 2600.0f, 0.5f, noise);
    Saturate(out, 1.6f);
    FadeOut(out, 0.05f);
    Normalize(out, 0.85f);
    return out;
}

// The saber's hum swung past the ear: its pitch bends up and back as it passes.
Buffer SaberSwing() {
    Buffer out = Silence(0.5f);
    Noise noise(208);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.5f, [&](float t) {
        const float pass = std::exp(-std::pow((t - 0.18f) / 0.08f, 2.0f));
        phase += TAU * (110.0f * (1.0f + 0.35f * pass)) / RATE;
        const float buzz = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.3f * std::sin(3.0f * phase);
        return buzz * (0.25f + 0.75f * pass) * std::min(1.0f, (0.5f - t) * 20.0f);
    });
    Sweep(out, 0.05f, 0.3f, 800.0f, 2400.0f, 0.3f, noise);
    Normalize(out, 0.8f);
    return out;
}

// Arcing current: a mains buzz broken by crackles.
// A rocket leaving the tube: the kick of the charge, then the motor's hiss rising as it goes.
Buffer RocketLaunch() {
    return Foley(1.4f, 210,
                 {{THUD, 0.0f, 55.0f, 1.6f}, {SWEEP, 0.0f, 4000.0f, 0.9f, 600.0f, 0.25f},
                  {SWEEP, 0.08f, 400.0f, 1.2f, 2600.0f, 1.2f}},
                 0.95f);
}

Buffer ElectricZap() {
    Buffer out = Silence(0.45f);
    Noise noise(209);
    Mix(out, 0.0f, 0.45f, [&](float t) {
        const float square = std::sin(TAU * 120.0f * t) > 0.0f ? 1.0f : -1.0f;
        return 0.35f * square * Envelope(t, 0.002f, 0.12f);
    });
    Biquad crack(Biquad::Kind::HighPass, 2500.0f);
    for (int k = 0; k < 12; ++k) {
        // The first spark is the strike; the rest scatter after it, thinning out.
        const float at = k == 0 ? 0.0f : 0.3f * noise.Uniform() * noise.Uniform();
        const float level = k == 0 ? 2.0f : 0.5f + 0.4f * noise.Uniform();
        Mix(out, at, 0.03f, [&](float t) { return crack(noise.White()) * 2.5f * level * Envelope(t, 0.0002f, 0.006f); });
    }
    Saturate(out, 1.4f);
    Normalize(out, 0.8f);
    return out;
}

// A lit fuse: two seconds of hiss with sparks popping off it, as long as a thrown bomb's fuse.
Buffer Fuse() {
    constexpr float LENGTH = 2.0f;
    Buffer out = Silence(LENGTH);
    Noise noise(311);
    Biquad hiss(Biquad::Kind::BandPass, 5000.0f, 0.8f);
    Mix(out, 0.0f, LENGTH, [&](float t) {
        const float flutter = 0.75f + 0.25f * std::sin(TAU * 7.0f * t);
        return hiss(noise.White()) * flutter * std::min(1.0f, t / 0.05f) * std::min(1.0f, (LENGTH - t) / 0.05f);
    });
    Biquad crack(Biquad::Kind::HighPass, 3000.0f);
    for (int k = 0; k < 30; ++k)
        Mix(out, noise.Uniform() * (LENGTH - 0.02f), 0.02f,
            [&](float t) { return crack(noise.White()) * (0.6f + noise.Uniform()) * Envelope(t, 0.0002f, 0.004f); });
    Normalize(out, 0.6f);
    return out;
}

}  // namespace eng::synth
