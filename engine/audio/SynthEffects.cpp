// Short sounds: every shot is a crack, a body of filtered noise, a falling thump and a tail.
#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

namespace {

// Filled by position in the one-line shots below, so reordering fields would still compile but
// change the sounds. Lengths, decays and delays are in seconds, the cut-off and thump pitches in
// hertz.
struct ShotShape {
    float length;
    float crackDecay;    // the supersonic snap
    float bodyDecay;     // the muzzle blast
    float bodyCutoff;    // where the blast's brightness starts
    float thumpFrom, thumpTo, thumpDecay;
    float tailDecay;     // the room and the distance
    float tailLevel;
    float echoDelay;     // 0: none
    uint32_t seed;
};

// Sums four layers per sample, adds the optional echo, then shapes the whole. The noise is seeded
// from the shape, so a given shape yields the same samples each time.
Buffer Shot(const ShotShape& shape) {
    Buffer out = Silence(shape.length);
    Noise noise(shape.seed);
    Biquad crackFilter(Biquad::Kind::HighPass, 1800.0f);
    Biquad bodyFilter(Biquad::Kind::LowPass, shape.bodyCutoff, 0.9f);
    Biquad tailFilter(Biquad::Kind::LowPass, 900.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // The crack and the body filter the same white sample, while the tail draws its own
        // through Brown. Adding or moving a draw shifts the noise sequence and so alters every
        // shot.
        const float white = noise.White();
        const float crack = crackFilter(white) * Envelope(t, 0.0003f, shape.crackDecay);
        // The cut-off falls towards a quarter of its start, so the blast dulls as it fades: 5000
        // Hz for the rifle at first, about 2630 Hz after 40 ms, nearing 1250 Hz.
        bodyFilter.Set(shape.bodyCutoff * (0.25f + 0.75f * std::exp(-t / 0.04f)), 0.9f);
        const float body = bodyFilter(white) * Envelope(t, 0.0008f, shape.bodyDecay);
        const float hz = shape.thumpTo + (shape.thumpFrom - shape.thumpTo) * std::exp(-t / 0.025f);
        // Phase is accumulated because the pitch changes on every sample; computing sin(TAU * hz *
        // t) from the current pitch would bend the glide.
        phase += TAU * hz / RATE;
        const float thump = std::sin(phase) * Envelope(t, 0.001f, shape.thumpDecay);
        const float tail = tailFilter(noise.Brown()) * Envelope(t, 0.01f, shape.tailDecay) * shape.tailLevel;
        out[i] = 0.9f * crack + 1.1f * body + 1.2f * thump + tail;
    }
    if (shape.echoDelay > 0.0f) {
        const size_t delay = SampleOf(shape.echoDelay);
        Biquad echoFilter(Biquad::Kind::LowPass, 1500.0f);
        // Runs forwards in place, so out[i - delay] already holds earlier echoes and the echo
        // repeats, each time 0.35 as loud and duller. The cannon's returns come 0.35 s, 0.7 s,
        // 1.05 s and so on after the shot.
        for (size_t i = delay; i < out.size(); ++i) out[i] += echoFilter(out[i - delay]) * 0.35f;
    }
    // Normalize comes last because both saturation and the fade change the peak, which must end at
    // 0.95.
    Saturate(out, 2.2f);
    FadeOut(out, 0.05f);
    Normalize(out, 0.95f);
    return out;
}

// Tones for the interface: a sine with a touch of its octave, quick attack, soft decay.
void Tone(Buffer& out, float at, float hz, float seconds, float level) {
    // Lives outside the lambda so that it carries over from one sample to the next.
    float phase = 0.0f;
    Mix(out, at, seconds, [&](float t) {
        phase += TAU * hz / RATE;
        // The decay scales with the note's length, so a short or long note has faded to about 6%
        // of its level when Mix stops calling.
        return level * (std::sin(phase) + 0.25f * std::sin(2.0f * phase)) * Envelope(t, 0.004f, seconds * 0.35f);
    });
}

// Also filled by position, so the field order matters.
struct StarterShape {
    float length;
    float catchAt;                       // seconds of cranking before the engine fires
    float crankHz;                       // compressions a second while cranking
    // The rate begins at race plus overshoot and ends near race minus settle. With 60, 25 and 20
    // it goes from 80 down to about 35 firings a second.
    float raceHz, settleBy, overshootHz;  // firings a second once caught: up to race, down by settle
    float bodyCutoff;
    float whineHz, motorHz;              // the starter motor
    uint32_t seed;
};

// An engine coming to life: the starter cranks it over, it catches, races and settles.
Buffer Starter(const StarterShape& shape) {
    Buffer out = Silence(shape.length);
    Noise noise(shape.seed);
    Biquad body(Biquad::Kind::LowPass, shape.bodyCutoff, 0.9f);
    Biquad whine(Biquad::Kind::BandPass, shape.whineHz, 4.0f);
    float crank = 0.0f, fire = 0.0f;
    // Mixing starts at 0, so t is the clip's own time and can be compared with catchAt.
    Mix(out, 0.0f, shape.length, [&](float t) {
        const bool caught = t > shape.catchAt;
        const float since = t - shape.catchAt;
        // The settling ramp takes 0.4 s, since 0.4 * 2.5 reaches the limit of 1, while the
        // overshoot dies away exponentially beside it.
        const float rate = caught ? shape.raceHz - shape.settleBy * std::min(1.0f, since * 2.5f) +
                                        shape.overshootHz * std::exp(-since * 6.0f)
                                  : shape.crankHz;
        crank += rate / RATE;
        // Keeps crank as the position within one cycle, from 0 up to 1. Each wrap restarts the
        // pulse below, which makes one compression or firing.
        crank -= std::floor(crank);
        // Pulses before the catch are under half as high and decay more slowly, so cranking sounds
        // soft and firing sharp.
        fire = caught ? std::exp(-crank * 9.0f) : 0.45f * std::exp(-crank * 4.0f);
        // The motor cuts out at the catch, and from then on its noise is no longer drawn.
        const float motor = caught ? 0.0f : 0.25f * whine(noise.White()) + 0.2f * std::sin(TAU * shape.motorHz * t);
        return body(fire * (1.0f + 0.5f * noise.White())) + motor;
    });
    Saturate(out, 1.8f);
    FadeOut(out, 0.25f);
    Normalize(out, 0.8f);
    return out;
}

}  // namespace

Buffer ShotRifle() { return Shot({0.6f, 0.010f, 0.06f, 5000.0f, 150.0f, 55.0f, 0.07f, 0.22f, 0.5f, 0.0f, 11}); }
Buffer ShotPistol() { return Shot({0.4f, 0.007f, 0.035f, 6500.0f, 220.0f, 90.0f, 0.04f, 0.12f, 0.35f, 0.0f, 12}); }
// The lowest body cut-off and longest body decay of the hand-held shots here make this one the
// dullest and heaviest.
Buffer ShotShotgun() { return Shot({0.9f, 0.014f, 0.12f, 3200.0f, 95.0f, 40.0f, 0.14f, 0.40f, 0.7f, 0.0f, 13}); }
Buffer ShotSmg() { return Shot({0.35f, 0.006f, 0.03f, 5600.0f, 190.0f, 80.0f, 0.035f, 0.1f, 0.3f, 0.0f, 15}); }
// The tank's gun: a hard crack, a long low boom and the rumble rolling back off the distance.
Buffer Cannon() { return Shot({2.2f, 0.012f, 0.2f, 2200.0f, 70.0f, 28.0f, 0.3f, 1.1f, 1.0f, 0.35f, 16}); }
// The 0.28 s echo fits five repeats into the 1.6 s clip.
Buffer ShotSniper() { return Shot({1.6f, 0.005f, 0.08f, 7000.0f, 120.0f, 35.0f, 0.12f, 0.85f, 0.6f, 0.28f, 14}); }

Buffer WeaponClick() {
    Buffer out = Silence(0.09f);
    Noise noise(21);
    // Each tick lasts 40 ms, so the second, 22 ms later, overlaps the first and adds to it.
    // Sharing one noise source gives them different grain.
    Tick(out, 0.0f, 3200.0f, 1.0f, noise);
    Tick(out, 0.022f, 2400.0f, 0.7f, noise);
    Normalize(out, 0.8f);
    return out;
}

Buffer Reload() {
    Buffer out = Silence(1.1f);
    Noise noise(22);
    Tick(out, 0.05f, 1500.0f, 0.8f, noise);  // magazine released
    Biquad slide(Biquad::Kind::BandPass, 2500.0f, 1.2f);
    // The slide is band-passed noise with a slow 50 ms attack, filling the gap between the release
    // and the seating.
    Mix(out, 0.12f, 0.2f, [&](float t) { return slide(noise.White()) * 0.25f * Envelope(t, 0.05f, 0.06f); });
    Tick(out, 0.50f, 1200.0f, 1.0f, noise);  // magazine seated
    Tick(out, 0.53f, 2600.0f, 0.6f, noise);
    Tick(out, 0.80f, 1900.0f, 0.9f, noise);  // bolt back
    Tick(out, 0.93f, 2900.0f, 1.0f, noise);  // and home
    Normalize(out, 0.8f);
    return out;
}

Buffer UiClick() {
    Buffer out = Silence(0.06f);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.06f, [&](float t) {
        phase += TAU * 1400.0f / RATE;
        return std::sin(phase) * Envelope(t, 0.0008f, 0.010f);
    });
    Normalize(out, 0.6f);
    return out;
}

// The seed varies the filters and the timing as well as the noise. Seed 4 gives a heel of 500 Hz
// (4 % 4 = 0), grit at 2900 Hz (4 % 3 = 1) and a scuff 16 ms in.
Buffer Footstep(uint32_t seed) {
    Buffer out = Silence(0.2f);
    Noise noise(100 + seed);
    Biquad heel(Biquad::Kind::LowPass, 500.0f + 80.0f * static_cast<float>(seed % 4));
    Biquad grit(Biquad::Kind::BandPass, 2600.0f + 300.0f * static_cast<float>(seed % 3), 1.5f);
    float phase = 0.0f;
    // Delays the grit behind the heel: Envelope returns 0 for negative time, so the grit stays
    // silent until t reaches scuff.
    const float scuff = 0.012f + 0.004f * static_cast<float>(seed % 3);
    Mix(out, 0.0f, 0.2f, [&](float t) {
        phase += TAU * 85.0f / RATE;
        const float white = noise.White();
        return heel(white) * 2.5f * Envelope(t, 0.002f, 0.03f) + std::sin(phase) * 0.5f * Envelope(t, 0.001f, 0.035f) +
               grit(white) * 0.5f * Envelope(t - scuff, 0.004f, 0.02f);
    });
    Normalize(out, 0.7f);
    return out;
}

Buffer Jump() {
    Buffer out = Silence(0.28f);
    Noise noise(31);
    Biquad band(Biquad::Kind::BandPass, 500.0f, 1.8f);
    Mix(out, 0.0f, 0.28f, [&](float t) {
        // Set replaces the coefficients but keeps the filter's history, so the centre can rise
        // from 450 to about 1120 Hz without restarting the filter.
        band.Set(450.0f + 2400.0f * t, 1.8f);
        return band(noise.White()) * Envelope(t, 0.04f, 0.07f);
    });
    // Seed 7 is a step that no named footstep clip uses. It arrives already normalized to 0.7, so
    // it adds at most about 0.25.
    Buffer step = Footstep(7);
    for (size_t i = 0; i < step.size() && i < out.size(); ++i) out[i] += step[i] * 0.35f;
    Normalize(out, 0.7f);
    return out;
}

Buffer Land() {
    Buffer out = Silence(0.35f);
    Noise noise(32);
    Biquad body(Biquad::Kind::LowPass, 380.0f);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.35f, [&](float t) {
        // The thud drops from 85 Hz towards 45 Hz, most of the way within 60 ms.
        phase += TAU * (45.0f + 40.0f * std::exp(-t / 0.03f)) / RATE;
        return body(noise.White()) * 3.0f * Envelope(t, 0.002f, 0.06f) + std::sin(phase) * Envelope(t, 0.002f, 0.08f);
    });
    Buffer a = Footstep(2), b = Footstep(3);
    // Has no check against out, so the footstep's 0.2 s must stay shorter than this clip's 0.35 s.
    for (size_t i = 0; i < a.size(); ++i) out[i] += a[i] * 0.4f;
    // Replays the second step 25 ms late. The lambda ignores the time and steps its own index,
    // which persists because Mix calls the same object throughout.
    Mix(out, 0.025f, 0.2f, [&, i = size_t{0}](float) mutable { return i < b.size() ? b[i++] * 0.3f : 0.0f; });
    Saturate(out, 1.5f);
    Normalize(out, 0.85f);
    return out;
}

Buffer Impact() {
    Buffer out = Silence(0.4f);
    Noise noise(41);
    Biquad snap(Biquad::Kind::BandPass, 2200.0f, 1.2f);
    Biquad thud(Biquad::Kind::LowPass, 700.0f);
    Mix(out, 0.0f, 0.4f, [&](float t) {
        const float white = noise.White();
        return snap(white) * 2.0f * Envelope(t, 0.0003f, 0.015f) + thud(white) * 1.5f * Envelope(t, 0.001f, 0.04f);
    });
    // Debris: sparse ticks thinning out.
    for (int k = 0; k < 9; ++k) {
        // Multiplying two uniform draws favours small values, so ticks crowd towards the start:
        // they fall between 0.03 and 0.33 s, averaging about 0.1 s.
        const float at = 0.03f + 0.3f * noise.Uniform() * noise.Uniform();
        // Later ticks are quieter, from about 0.33 down to 0.12. The factor stays positive only
        // while at is below 0.5.
        Tick(out, at, 1800.0f + 2500.0f * noise.Uniform(), 0.35f * (1.0f - at * 2.0f), noise);
    }
    Normalize(out, 0.85f);
    return out;
}

Buffer Punch() {
    Buffer out = Silence(0.3f);
    Noise noise(42);
    Biquad whoosh(Biquad::Kind::BandPass, 800.0f, 1.5f);
    // The whoosh swells for 60 ms and is fading when the hit lands at 0.1 s, overlapping it by 20
    // ms.
    Mix(out, 0.0f, 0.12f, [&](float t) {
        whoosh.Set(600.0f + 3000.0f * t, 1.5f);
        return whoosh(noise.White()) * 0.6f * Envelope(t, 0.06f, 0.02f);
    });
    Biquad body(Biquad::Kind::LowPass, 300.0f);
    float phase = 0.0f;
    Mix(out, 0.1f, 0.2f, [&](float t) {
        // Falls from 160 Hz towards 70 Hz.
        phase += TAU * (70.0f + 90.0f * std::exp(-t / 0.015f)) / RATE;
        return std::sin(phase) * Envelope(t, 0.001f, 0.05f) + body(noise.White()) * 2.0f * Envelope(t, 0.001f, 0.03f);
    });
    Saturate(out, 1.8f);
    Normalize(out, 0.85f);
    return out;
}

Buffer Explosion() {
    Buffer out = Silence(2.8f);
    Noise noise(51);
    Biquad crack(Biquad::Kind::HighPass, 1200.0f);
    Biquad blast(Biquad::Kind::LowPass, 3000.0f, 0.8f);
    Biquad rumble(Biquad::Kind::LowPass, 160.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float white = noise.White();
        // Overrides the constructor's cut-off from the first sample, sweeping from 3180 Hz down
        // towards 180 Hz.
        blast.Set(180.0f + 3000.0f * std::exp(-t / 0.15f), 0.8f);
        phase += TAU * (28.0f + 30.0f * std::exp(-t / 0.1f)) / RATE;
        // Slow random swells keep the rumble from sounding like a steady hiss.
        const float swell = 0.75f + 0.25f * std::sin(TAU * 3.1f * t + 2.0f * std::sin(TAU * 0.7f * t));
        // Crack and blast share one white sample; the rumble takes a separate Brown draw and
        // outlasts them with its 0.7 s decay.
        out[i] = crack(white) * 0.8f * Envelope(t, 0.0003f, 0.02f) + blast(white) * 1.4f * Envelope(t, 0.004f, 0.35f) +
                 rumble(noise.Brown()) * 6.0f * Envelope(t, 0.02f, 0.7f) * swell +
                 std::sin(phase) * 0.9f * Envelope(t, 0.005f, 0.45f);
    }
    for (int k = 0; k < 14; ++k) {
        // Debris lands between 0.15 and 1.55 s, weighted early by the product of two draws. It is
        // added before Saturate, so it is squashed together with the blast.
        const float at = 0.15f + 1.4f * noise.Uniform() * noise.Uniform();
        Tick(out, at, 900.0f + 2500.0f * noise.Uniform(), 0.25f, noise);
    }
    Saturate(out, 2.5f);
    FadeOut(out, 0.4f);
    Normalize(out, 0.95f);
    return out;
}

Buffer Laser() {
    Buffer out = Silence(0.4f);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.4f, [&](float t) {
        // Sweeps from 2450 Hz towards 250 Hz, passing about 1060 Hz at 70 ms.
        const float hz = 250.0f + 2200.0f * std::exp(-t / 0.07f);
        phase += TAU * hz * (1.0f + 0.02f * std::sin(TAU * 35.0f * t)) / RATE;
        // Taken from the sine's own phase, so the square stays locked to it and only adds
        // harmonics.
        const float square = std::sin(phase) > 0.0f ? 1.0f : -1.0f;
        return (0.7f * std::sin(phase) + 0.25f * square) * Envelope(t, 0.002f, 0.12f);
    });
    const size_t delay = SampleOf(0.07f);
    // Runs backwards so that out[i - delay] is still dry, giving a single echo where the forward
    // loop in Shot repeats. The index is unsigned, so delay must stay above zero for the loop to
    // end.
    for (size_t i = out.size() - 1; i >= delay; --i) out[i] += out[i - delay] * 0.3f;
    Normalize(out, 0.8f);
    return out;
}

Buffer Spawn() {
    Buffer out = Silence(0.6f);
    // MIDI note numbers, where 69 is 440 Hz: a rising C major chord from C5 to C6.
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Tone(out, 0.06f * static_cast<float>(i), NoteHz(notes[i]), 0.35f, 0.5f);
    Normalize(out, 0.7f);
    return out;
}

Buffer Select() {
    Buffer out = Silence(0.16f);
    Tone(out, 0.0f, NoteHz(81), 0.08f, 0.6f);
    // Starts 20 ms before the first note ends and finishes exactly at the clip's 0.16 s.
    Tone(out, 0.06f, NoteHz(88), 0.1f, 0.6f);
    Normalize(out, 0.6f);
    return out;
}

Buffer Popup() {
    Buffer out = Silence(0.2f);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.2f, [&](float t) {
        // Rises from 300 Hz towards 1200 Hz, reaching about 870 Hz at 30 ms.
        phase += TAU * (300.0f + 900.0f * (1.0f - std::exp(-t / 0.03f))) / RATE;
        return std::sin(phase) * Envelope(t, 0.003f, 0.05f);
    });
    Normalize(out, 0.6f);
    return out;
}

Buffer Coin() {
    Buffer out = Silence(0.45f);
    Tone(out, 0.0f, NoteHz(83), 0.08f, 0.6f);
    // The second note is a fourth higher and rings to the end: 0.07 + 0.38 = 0.45 s.
    Tone(out, 0.07f, NoteHz(88), 0.38f, 0.6f);
    Normalize(out, 0.7f);
    return out;
}

Buffer Win() {
    Buffer out = Silence(1.3f);
    const int notes[] = {60, 64, 67, 72, 76, 79};
    // The last note starts at 0.5 s and holds for 0.8 s, filling the 1.3 s clip.
    for (int i = 0; i < 6; ++i) Tone(out, 0.1f * static_cast<float>(i), NoteHz(notes[i]), i == 5 ? 0.8f : 0.3f, 0.5f);
    Normalize(out, 0.75f);
    return out;
}

Buffer Lose() {
    Buffer out = Silence(1.4f);
    // A falling C minor chord, from G4 to G3.
    const int notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) Tone(out, 0.22f * static_cast<float>(i), NoteHz(notes[i]), i == 3 ? 0.9f : 0.35f, 0.5f);
    Normalize(out, 0.75f);
    return out;
}

// A throaty grunt: a falling buzz through two vowel-like resonances.
Buffer Hurt() {
    Buffer out = Silence(0.35f);
    Biquad first(Biquad::Kind::BandPass, 650.0f, 3.0f);
    Biquad second(Biquad::Kind::BandPass, 1100.0f, 4.0f);
    Noise noise(61);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.35f, [&](float t) {
        // Phase counts cycles from 0 to 1 here, not radians, because the sawtooth below is built
        // straight from it. The pitch falls from 150 to 129 Hz.
        phase += (150.0f - 60.0f * t) / RATE;
        phase -= std::floor(phase);
        const float buzz = 2.0f * phase - 1.0f + 0.1f * noise.White();
        return (first(buzz) + 0.6f * second(buzz)) * Envelope(t, 0.02f, 0.12f);
    });
    Normalize(out, 0.75f);
    return out;
}

Buffer Syringe() {
    Buffer out = Silence(0.6f);
    Noise noise(62);
    Biquad hiss(Biquad::Kind::BandPass, 5000.0f, 1.0f);
    Tick(out, 0.0f, 3000.0f, 0.6f, noise);
    Mix(out, 0.05f, 0.5f, [&](float t) { return hiss(noise.White()) * 0.5f * Envelope(t, 0.05f, 0.15f); });
    Normalize(out, 0.6f);
    return out;
}

// A servo: a buzzing tone gliding up, then down.
Buffer Mechanic() {
    Buffer out = Silence(0.5f);
    Biquad tone(Biquad::Kind::LowPass, 1800.0f);
    float phase = 0.0f;
    Mix(out, 0.0f, 0.5f, [&](float t) {
        // Half a sine cycle fits in the 0.5 s, so the pitch climbs from 180 to 340 Hz at the
        // middle and returns.
        phase += (180.0f + 160.0f * std::sin(TAU * t)) / RATE;
        phase -= std::floor(phase);
        // The square wave has no envelope of its own, so this ramps the level over the first and
        // last 33 ms to avoid clicks.
        return tone(phase < 0.5f ? 1.0f : -1.0f) * std::min(1.0f, std::min(t, 0.5f - t) * 30.0f);
    });
    Normalize(out, 0.55f);
    return out;
}

// A starter motor cranks three slow compressions, then the engine catches and settles to idle.
Buffer EngineStart() { return Starter({1.3f, 0.55f, 5.5f, 60.0f, 25.0f, 20.0f, 900.0f, 1400.0f, 210.0f, 75}); }

// A diesel: the starter labours longer at a lower note, then heavy firings catch and settle slow.
Buffer EngineStartTank() { return Starter({2.0f, 0.9f, 3.5f, 30.0f, 14.0f, 12.0f, 450.0f, 900.0f, 140.0f, 79}); }

// The bike's twin: a quick, high starter and a sharp catch that blips up before it settles.
Buffer BikeStart() { return Starter({1.0f, 0.35f, 8.0f, 70.0f, 30.0f, 45.0f, 2200.0f, 2600.0f, 320.0f, 80}); }

}  // namespace eng::synth
