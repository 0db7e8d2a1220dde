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

}  // namespace

Buffer MagazineOut() {
    Buffer out = Silence(0.35f);
    Noise noise(201);
    Tick(out, 0.0f, 1700.0f, 1.0f, noise);  // catch pressed
    Sweep(out, 0.02f, 0.18f, 3000.0f, 1800.0f, 0.35f, noise);
    Tick(out, 0.2f, 1100.0f, 0.6f, noise);  // clear of the well
    Normalize(out, 0.8f);
    return out;
}

Buffer MagazineIn() {
    Buffer out = Silence(0.3f);
    Noise noise(202);
    Tick(out, 0.0f, 1300.0f, 1.0f, noise);  // seated
    Thud(out, 0.0f, 140.0f, 0.6f, noise);
    Tick(out, 0.03f, 2700.0f, 0.7f, noise);  // latch
    Normalize(out, 0.8f);
    return out;
}

Buffer ShellInsert() {
    Buffer out = Silence(0.25f);
    Noise noise(203);
    Tick(out, 0.0f, 2200.0f, 0.9f, noise);
    Thud(out, 0.004f, 180.0f, 0.5f, noise);
    Tick(out, 0.05f, 1600.0f, 0.4f, noise);
    Normalize(out, 0.75f);
    return out;
}

Buffer Draw() {
    Buffer out = Silence(0.4f);
    Noise noise(204);
    Tick(out, 0.0f, 2400.0f, 0.5f, noise);
    Sweep(out, 0.0f, 0.3f, 900.0f, 3800.0f, 0.45f, noise);
    Tick(out, 0.3f, 2900.0f, 1.0f, noise);  // ready
    Normalize(out, 0.75f);
    return out;
}

Buffer Holster() {
    Buffer out = Silence(0.4f);
    Noise noise(205);
    Tick(out, 0.0f, 2100.0f, 0.7f, noise);
    Sweep(out, 0.0f, 0.28f, 3200.0f, 700.0f, 0.45f, noise);
    Thud(out, 0.28f, 110.0f, 0.6f, noise);
    Normalize(out, 0.7f);
    return out;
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

}  // namespace eng::synth
