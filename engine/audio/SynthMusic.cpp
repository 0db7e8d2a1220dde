// Two short looping themes: pad chords, a plucked bass, a lead and a drum kit. Notes that ring
// past the end wrap round to the start, so the loop joins without a gap.
#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

namespace {

// A major or minor triad. Render plays `root` itself as the bass and builds the pad chord two
// octaves above it.
struct Chord {
    int root;  // MIDI note of the bass
    bool minor;
};

struct Note {
    float beat;  // from the start of the theme
    int midi;
    // Nominal length; Render holds the note for 90% of it.
    float beats;
};

struct Theme {
    float bpm;
    std::vector<Chord> bars;  // one chord per 4/4 bar
    std::vector<Note> melody;
    int hatsPerBeat;
    float leadLevel;
    uint32_t seed;
};

// Two sawtooths, 0.3% above and below the note, beat slowly against each other: for a 440 Hz note
// they lie about 2.6 Hz apart. The second starts at phase 0.37 so that the pair does not begin in
// step.
void Pad(Buffer& out, float at, float seconds, int midi, float level) {
    const float hz = NoteHz(midi);
    Biquad soft(Biquad::Kind::LowPass, 1400.0f);
    float a = 0.0f, b = 0.37f;
    // The extra 0.6 s is four release time constants, so the pad has faded to about 2% when it is
    // cut.
    Mix(out, at, seconds + 0.6f, [&](float t) {
        a += hz * 1.003f / RATE;
        b += hz * 0.997f / RATE;
        a -= std::floor(a);
        b -= std::floor(b);
        const float gate = t < seconds ? std::min(1.0f, t / 0.25f) : std::exp(-(t - seconds) / 0.15f);
        return soft((2.0f * a - 1.0f) + (2.0f * b - 1.0f)) * level * gate;
    }, true);
}

void Pluck(Buffer& out, float at, int midi, float decay, float level, float cutoff) {
    const float hz = NoteHz(midi);
    Biquad soft(Biquad::Kind::LowPass, cutoff);
    float phase = 0.0f;
    // With the bass's decay of 0.12 this lasts 0.6 s, so at 100 beats a minute each eighth, 0.3 s
    // apart, still sounds under the next.
    Mix(out, at, decay * 5.0f, [&](float t) {
        phase += hz / RATE;
        phase -= std::floor(phase);
        return soft(2.0f * phase - 1.0f) * level * Envelope(t, 0.004f, decay);
    }, true);
}

void Lead(Buffer& out, float at, float seconds, int midi, float level) {
    const float hz = NoteHz(midi);
    float phase = 0.0f;
    Mix(out, at, seconds + 0.3f, [&](float t) {
        // Vibrato of 0.4%, about 7 cents, 5.5 times a second. The pitch varies, so the phase is
        // summed sample by sample instead of being computed from t.
        phase += TAU * hz * (1.0f + 0.004f * std::sin(TAU * 5.5f * t)) / RATE;
        const float gate = t < seconds ? std::min(1.0f, t / 0.01f) : std::exp(-(t - seconds) / 0.08f);
        // The arcsine of a sine is a triangle wave between -pi/2 and pi/2; 0.6366 is 2/pi and
        // scales it to -1..1.
        const float triangle = std::asin(std::sin(phase)) * 0.6366f;
        return (0.7f * triangle + 0.3f * std::sin(2.0f * phase)) * level * gate;
    }, true);
}

void Kick(Buffer& out, float at) {
    float phase = 0.0f;
    Mix(out, at, 0.4f, [&](float t) {
        // The pitch drops from 135 Hz towards 45 Hz, passing about 78 Hz after 0.03 s.
        phase += TAU * (45.0f + 90.0f * std::exp(-t / 0.03f)) / RATE;
        return 0.9f * std::sin(phase) * Envelope(t, 0.001f, 0.12f);
    }, true);
}

// `noise` is the caller's running stream, so successive hits differ. Adding or reordering hits
// changes the noise of those that follow.
void Snare(Buffer& out, float at, Noise& noise) {
    Biquad band(Biquad::Kind::BandPass, 1900.0f, 0.8f);
    Mix(out, at, 0.3f, [&](float t) {
        return band(noise.White()) * 1.1f * Envelope(t, 0.001f, 0.09f) +
               0.3f * std::sin(TAU * 190.0f * t) * Envelope(t, 0.001f, 0.05f);
    }, true);
}

void Hat(Buffer& out, float at, float level, Noise& noise) {
    Biquad high(Biquad::Kind::HighPass, 7000.0f);
    Mix(out, at, 0.06f, [&](float t) { return high(noise.White()) * level * Envelope(t, 0.0005f, 0.015f); }, true);
}

Buffer Render(const Theme& theme) {
    const float beat = 60.0f / theme.bpm;
    const float bar = 4.0f * beat;
    // Exactly a whole number of bars, so wrapped tails land on the beat. At 100 beats a minute a
    // bar is 2.4 s and eight bars are 19.2 s.
    Buffer out = Silence(bar * static_cast<float>(theme.bars.size()));
    Noise noise(theme.seed);
    for (size_t b = 0; b < theme.bars.size(); ++b) {
        const float start = bar * static_cast<float>(b);
        const Chord& chord = theme.bars[b];
        const int third = chord.minor ? 3 : 4;
        // Root, third and fifth: a minor chord on 45 gives notes 69, 72 and 76.
        for (int interval : {0, third, 7}) Pad(out, start, bar, chord.root + 24 + interval, 0.06f);
        // Eighth notes on the root, with the seventh of each bar an octave up.
        for (int e = 0; e < 8; ++e) Pluck(out, start + beat * 0.5f * static_cast<float>(e), chord.root + (e == 6 ? 12 : 0), 0.12f, 0.35f, 700.0f);
        for (int q = 0; q < 4; ++q) {
            const float at = start + beat * static_cast<float>(q);
            if (q % 2 == 0) Kick(out, at);
            else Snare(out, at, noise);
        }
        // Even-numbered hats are louder, which accents each beat when `hatsPerBeat` is even.
        for (int h = 0; h < 4 * theme.hatsPerBeat; ++h)
            Hat(out, start + beat * static_cast<float>(h) / static_cast<float>(theme.hatsPerBeat), h % 2 ? 0.12f : 0.2f, noise);
    }
    for (const Note& note : theme.melody) Lead(out, note.beat * beat, note.beats * beat * 0.9f, note.midi, theme.leadLevel);
    // The levels above only set the balance between the parts; the summed peak is brought to 0.8
    // here.
    Normalize(out, 0.8f);
    return out;
}

}  // namespace

// A minor, 100 beats a minute, eight bars: calm but with a pulse, for the menus.
Buffer MenuTheme() {
    Theme theme{100.0f,
                {{45, true}, {41, false}, {48, false}, {43, false}, {45, true}, {41, false}, {43, false}, {40, false}},
                {},
                2,
                0.22f,
                81};
    const int motif[] = {69, 72, 76, 74, 72, 76, 79, 76};
    for (int bar = 0; bar < 8; ++bar) {
        // Shifts only the last note of a bar. In the final bar it turns 72 into 71, the fifth of
        // the closing E major chord.
        const int lift = bar >= 4 ? (bar == 7 ? -1 : 2) : 0;
        // Each bar starts two notes further into the motif, so bar 1 plays 76, 74, 72, 76 and bar
        // 4 is back at the beginning.
        for (int n = 0; n < 4; ++n)
            theme.melody.push_back({static_cast<float>(bar * 4 + n), motif[(bar * 2 + n) % 8] + (n == 3 ? lift : 0), n == 3 ? 1.0f : 0.5f});
    }
    return Render(theme);
}

// E minor at 140 with sixteenth hats, for fights.
Buffer BattleTheme() {
    Theme theme{140.0f,
                {{40, true}, {36, false}, {38, false}, {35, false}, {40, true}, {36, false}, {38, false}, {35, false}},
                {},
                4,
                0.2f,
                82};
    const int riff[] = {76, 79, 81, 79, 76, 74, 71, 74};
    // Every fourth bar drops the riff two semitones. Notes start half a beat apart and are held
    // for 0.36 of a beat, about 0.15 s.
    for (int bar = 0; bar < 8; ++bar)
        for (int n = 0; n < 8; ++n)
            theme.melody.push_back({static_cast<float>(bar * 4) + 0.5f * static_cast<float>(n), riff[n] + (bar % 4 == 3 ? -2 : 0), 0.4f});
    return Render(theme);
}

// D minor at 160, four-to-the-bar hats and a driving low riff, for boss fights.
Buffer BossTheme() {
    Theme theme{160.0f,
                {{38, true}, {34, false}, {36, false}, {33, false}, {38, true}, {34, false}, {31, false}, {33, false}},
                {},
                4,
                0.22f,
                83};
    const int riff[] = {62, 62, 65, 62, 67, 65, 62, 60};
    // The second half repeats the riff an octave higher, starting on 74 instead of 62.
    for (int bar = 0; bar < 8; ++bar)
        for (int n = 0; n < 8; ++n)
            theme.melody.push_back({static_cast<float>(bar * 4) + 0.5f * static_cast<float>(n), riff[n] + (bar >= 4 ? 12 : 0), 0.35f});
    return Render(theme);
}

}  // namespace eng::synth
