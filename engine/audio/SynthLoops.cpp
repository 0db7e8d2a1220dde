// Loops. Periodic parts use a whole number of cycles over the loop, so the loop point is
// seamless and pitch changes by the game never click; noisy parts are closed with a cross-fade.
#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

namespace {

constexpr float ENGINE_LOOP = 2.0f;  // seconds; every frequency below is a multiple of 0.5 Hz
constexpr float CLOSE = 0.25f;       // cross-fade made from extra seconds generated past the end

// Combustion: at every firing a damped ring plus a pressure thump; `spacing` lists where the
// firings of one cycle fall (fractions of the cycle) and `levels` how strong each is.
struct Firing {
    float cycleHz;
    std::vector<float> spacing;
    std::vector<float> levels;
    float ringHz;
    float ringDecay;
    float thumpDecay;
};

float FiringSample(const Firing& firing, float t) {
    const float cycles = t * firing.cycleHz;
    const float inCycle = cycles - std::floor(cycles);
    float sum = 0.0f;
    for (size_t k = 0; k < firing.spacing.size(); ++k) {
        float since = inCycle - firing.spacing[k];
        if (since < 0.0f) since += 1.0f;
        const float tau = since / firing.cycleHz;
        sum += firing.levels[k] * (std::exp(-tau / firing.ringDecay) * std::sin(TAU * firing.ringHz * tau) +
                                   0.6f * std::exp(-tau / firing.thumpDecay));
    }
    return sum;
}

Buffer EngineLoop(const Firing& firing, float cutoff, float noiseHz, float noiseLevel, float drive, uint32_t seed) {
    Buffer out = Silence(ENGINE_LOOP + CLOSE);
    Noise noise(seed);
    Biquad tone(Biquad::Kind::LowPass, cutoff, 0.8f);
    Biquad intake(Biquad::Kind::BandPass, noiseHz, 1.2f);
    Biquad dc(Biquad::Kind::HighPass, 20.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float pulse = FiringSample(firing, TimeOf(i));
        out[i] = dc(tone(pulse) + intake(noise.White()) * noiseLevel * (0.6f + 0.4f * std::fabs(pulse)));
    }
    CloseLoop(out, CLOSE);
    Saturate(out, drive);
    Normalize(out, 0.8f);
    return out;
}

}  // namespace

// Four cylinders, 48 firings a second at idle; the game raises the pitch with the revs.
Buffer EngineCar() {
    return EngineLoop({12.0f, {0.0f, 0.25f, 0.5f, 0.75f}, {1.0f, 0.85f, 0.95f, 0.8f}, 190.0f, 0.0035f, 0.006f},
                      1500.0f, 900.0f, 0.25f, 1.6f, 71);
}

// A V-twin's uneven beat with a raspy exhaust.
Buffer EngineBike() {
    return EngineLoop({30.0f, {0.0f, 0.37f}, {1.0f, 0.9f}, 320.0f, 0.003f, 0.004f}, 3200.0f, 2100.0f, 0.5f, 3.0f, 72);
}

// The same twin near the top of its revs: a quicker beat and more rasp, faded in over the idle.
Buffer EngineBikeHigh() {
    return EngineLoop({45.0f, {0.0f, 0.37f}, {1.0f, 0.9f}, 420.0f, 0.002f, 0.003f}, 4200.0f, 2600.0f, 0.7f, 3.5f, 76);
}

// A sliding tyre: a squeal wavering round 1.1 kHz over scrubbed rubber noise.
Buffer TyreSkid() {
    Buffer out = Silence(ENGINE_LOOP + CLOSE);
    Noise noise(78);
    Biquad scrub(Biquad::Kind::BandPass, 1800.0f, 0.9f);
    Biquad rumble(Biquad::Kind::LowPass, 300.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Wavers 3.5 times a second, a whole number of times over the loop.
        const float hz = 1100.0f + 60.0f * std::sin(TAU * 3.5f * t) + 25.0f * std::sin(TAU * 9.0f * t);
        phase += hz / RATE;
        phase -= std::floor(phase);
        const float squeal = 0.35f * std::sin(TAU * phase) + 0.12f * std::sin(TAU * 2.0f * phase);
        out[i] = squeal * (0.8f + 0.2f * std::sin(TAU * 1.5f * t)) + 0.6f * scrub(noise.White()) + 0.4f * rumble(noise.White());
    }
    CloseLoop(out, CLOSE);
    Saturate(out, 1.4f);
    Normalize(out, 0.8f);
    return out;
}

// A slow diesel under clanking tracks and a gearbox whine.
Buffer EngineTank() {
    Buffer out = EngineLoop({13.0f, {0.0f, 0.5f}, {1.0f, 0.9f}, 110.0f, 0.01f, 0.012f}, 450.0f, 300.0f, 0.4f, 2.0f, 73);
    Noise noise(74);
    Buffer clank = Silence(ENGINE_LOOP);
    for (int k = 0; k < 14; ++k) {  // 7 track links a second
        Biquad band(Biquad::Kind::BandPass, 1500.0f + 400.0f * static_cast<float>(k % 3), 3.0f);
        Mix(clank, static_cast<float>(k) / 7.0f, 0.08f, [&](float t) {
            return band(noise.White()) * 2.0f * Envelope(t, 0.0005f, 0.012f) +
                   0.3f * std::sin(TAU * 700.0f * t) * Envelope(t, 0.001f, 0.02f);
        }, true);
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += 0.35f * clank[i] + 0.06f * std::sin(TAU * 233.0f * TimeOf(i));
    Normalize(out, 0.8f);
    return out;
}

// The same diesel idling with the tracks at rest: slower, softer firings and no clank.
Buffer EngineTankIdle() {
    return EngineLoop({8.5f, {0.0f, 0.5f}, {1.0f, 0.85f}, 80.0f, 0.012f, 0.015f}, 350.0f, 250.0f, 0.3f, 1.8f, 79);
}

// Blade slap eleven times a second over a turbine whine and a tail-rotor buzz.
Buffer EngineHelicopter() {
    Buffer out = Silence(ENGINE_LOOP + CLOSE);
    Noise noise(75);
    Biquad chop(Biquad::Kind::LowPass, 700.0f);
    Biquad air(Biquad::Kind::LowPass, 2500.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float blades = t * 11.0f;
        const float tau = (blades - std::floor(blades)) / 11.0f;
        const float slap = chop(noise.White()) * 3.0f * std::exp(-tau / 0.025f) +
                           std::sin(TAU * 55.0f * tau) * std::exp(-tau / 0.03f);
        const float tailPhase = t * 55.0f - std::floor(t * 55.0f);
        const float whine = 0.08f * std::sin(TAU * 1650.0f * t) + 0.03f * std::sin(TAU * 3300.0f * t);
        out[i] = slap + whine + 0.08f * (2.0f * tailPhase - 1.0f) + 0.15f * air(noise.White());
    }
    CloseLoop(out, CLOSE);
    Saturate(out, 1.5f);
    Normalize(out, 0.8f);
    return out;
}

// A turbine: a roar of shaped noise under a whine with its first harmonic and a slow beat
// between two compressor stages.
Buffer EngineJet() {
    Buffer out = Silence(ENGINE_LOOP + CLOSE);
    Noise noise(77);
    Biquad roar(Biquad::Kind::LowPass, 600.0f, 0.9f);
    Biquad hiss(Biquad::Kind::BandPass, 3200.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float whine = 0.16f * std::sin(TAU * 2250.0f * t) + 0.1f * std::sin(TAU * 2254.5f * t) +
                            0.05f * std::sin(TAU * 4500.0f * t);
        out[i] = 1.4f * roar(noise.White()) + 0.35f * hiss(noise.White()) + whine;
    }
    CloseLoop(out, CLOSE);
    Saturate(out, 1.3f);
    Normalize(out, 0.8f);
    return out;
}

// Mains buzz with a slow wobble and sparks crackling now and then.
Buffer ElectricHum() {
    Buffer out = Silence(ENGINE_LOOP);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float buzz = 0.5f * std::sin(TAU * 50.0f * t);
        for (int n = 1; n <= 9; ++n) buzz += std::sin(TAU * 100.0f * static_cast<float>(n) * t) / static_cast<float>(n) * (n % 2 ? 1.0f : 0.5f);
        out[i] = 0.25f * buzz * (1.0f + 0.15f * std::sin(TAU * 3.0f * t));
    }
    Noise noise(76);
    for (int k = 0; k < 18; ++k) {
        const float at = ENGINE_LOOP * noise.Uniform();
        const float level = 0.2f + 0.6f * noise.Uniform();
        Biquad crack(Biquad::Kind::HighPass, 2500.0f);
        Mix(out, at, 0.03f, [&](float t) { return crack(noise.White()) * level * Envelope(t, 0.0002f, 0.004f); }, true);
    }
    Normalize(out, 0.7f);
    return out;
}

// Wind rising and falling, with a bird now and then.
Buffer AmbientWind() {
    constexpr float LOOP = 12.0f;
    Buffer out = Silence(LOOP + 0.5f);
    Noise noise(77);
    Biquad low(Biquad::Kind::BandPass, 300.0f, 0.9f);
    Biquad high(Biquad::Kind::BandPass, 1800.0f, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        low.Set(320.0f + 180.0f * std::sin(TAU * t / 6.0f), 0.9f);
        const float gust = 0.6f + 0.4f * std::sin(TAU * t / 4.0f + 1.3f * std::sin(TAU * t / 12.0f));
        out[i] = gust * (low(noise.Brown()) * 6.0f + 0.12f * high(noise.White()));
    }
    CloseLoop(out, 0.5f);
    const float birds[] = {1.7f, 1.85f, 6.3f, 9.1f, 9.22f};
    for (float at : birds) {
        float phase = 0.0f;
        Mix(out, at, 0.09f, [&](float t) {
            phase += TAU * (3200.0f + 1400.0f * std::sin(TAU * t / 0.18f)) / RATE;
            return 0.05f * std::sin(phase) * Envelope(t, 0.01f, 0.03f);
        }, true);
    }
    Normalize(out, 0.6f);
    return out;
}

// The saber's steady hum: a low buzz with a slow shimmer between two detuned voices.
Buffer SaberHum() {
    Buffer out = Silence(ENGINE_LOOP);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float buzz = 0.0f;
        for (int n = 1; n <= 6; ++n) buzz += std::sin(TAU * 90.0f * static_cast<float>(n) * t) / static_cast<float>(n * n);
        const float shimmer = std::sin(TAU * 180.5f * t) * 0.4f;
        out[i] = (buzz + shimmer) * (1.0f + 0.1f * std::sin(TAU * 1.5f * t));
    }
    Normalize(out, 0.7f);
    return out;
}

// The gravity gun's beam: a warbling pair of tones over a soft rush of air.
Buffer GravityBeam() {
    Buffer out = Silence(ENGINE_LOOP + CLOSE);
    Noise noise(78);
    Biquad rush(Biquad::Kind::BandPass, 1200.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float warble = 0.5f + 0.5f * std::sin(TAU * 4.0f * t);
        const float tones = std::sin(TAU * 220.0f * t + 1.5f * std::sin(TAU * 2.0f * t)) + 0.6f * std::sin(TAU * 330.5f * t);
        out[i] = 0.5f * tones * (0.6f + 0.4f * warble) + 0.5f * rush(noise.White());
    }
    CloseLoop(out, CLOSE);
    Normalize(out, 0.7f);
    return out;
}

}  // namespace eng::synth
