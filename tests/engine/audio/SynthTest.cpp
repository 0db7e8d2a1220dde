/*
 * Checks the synthesizer's clips by measuring their samples: length, loudness, the join of loops,
 * the decay of hits, and the copies written to disk. Measure and Loudness scale 16-bit samples to
 * full scale, and the tests hold the results against loose bounds rather than exact waveforms. The
 * sound tests call Synth::Create, the lookup test goes through AudioClip::Find, and the last one
 * reads through Synth::Get with KEL_SYNTH_CLIPS naming a temporary directory. That variable
 * belongs to the whole process, so the test puts it back when done.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/audio/Synth.h"

using namespace eng;

namespace {

struct Level {
    float peak = 0.0f;
    float rms = 0.0f;
};

// Takes peak and RMS over the whole clip in one pass, with 1.0 as full scale. An empty clip gives
// 0/0, which is NaN, and NaN fails the caller's greater-than check on rms.
Level Measure(const AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (int16_t s : clip.data()) {
        // 32767 maps to exactly 1.0, while -32768 comes out a hair beyond -1, so peak may slightly
        // exceed 1.
        const float v = static_cast<float>(s) / 32767.0f;
        level.peak = std::max(level.peak, std::fabs(v));
        sum += v * v;
    }
    level.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(clip.data().size())));
    return level;
}

// RMS over a fraction of the clip, 0..1.
float Loudness(const AudioClip& clip, float from, float to) {
    // The range is half open: for 1000 samples, 0 to 0.5 covers 0..499 and 0.5 to 1 covers
    // 500..999, so neighbouring ranges share no sample. The difference of the two indexes is
    // unsigned, so from must not be greater than to.
    const auto data = clip.data();
    const size_t first = static_cast<size_t>(from * static_cast<float>(data.size()));
    const size_t last = static_cast<size_t>(to * static_cast<float>(data.size()));
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += std::pow(data[i] / 32767.0, 2);
    // The floor of 1 makes an empty range read as 0 instead of dividing by zero.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, last - first))));
}

}  // namespace

TEST(Synth, EveryClipHasItsLengthAndIsHeard) {
    // Expected lengths in seconds. The two computed entries come to 60 / 140 * 32 = 13.71 and 60 /
    // 160 * 32 = 12.
    const std::map<std::string, float> lengths = {
        {"sfx_shot_rifle", 0.6f},  {"sfx_shot_pistol", 0.4f},  {"sfx_shot_shotgun", 0.9f},
        {"sfx_shot_sniper", 1.6f}, {"sfx_shot_smg", 0.35f},   {"sfx_rocket_launch", 1.4f}, {"sfx_click", 0.09f},       {"sfx_ui_click", 0.06f},
        {"sfx_footstep", 0.2f},    {"sfx_jump", 0.28f},        {"sfx_land", 0.35f},
        {"sfx_impact", 0.4f},      {"sfx_explosion", 2.8f},    {"sfx_laser", 0.4f},
        {"sfx_engine_start", 1.3f}, {"sfx_engine_car", 2.0f},  {"sfx_engine_bike", 2.0f},  {"sfx_engine_tank", 2.0f},
        {"sfx_engine_helicopter", 2.0f}, {"sfx_engine_jet", 2.0f}, {"sfx_electric_hum", 2.0f}, {"ambient_loop", 12.0f},
        {"music_menu", 19.2f},     {"music_battle", 60.0f / 140.0f * 32.0f}, {"music_boss", 60.0f / 160.0f * 32.0f},
        {"sfx_saber_hum", 2.0f},   {"sfx_gravity_beam", 2.0f},  {"sfx_cannon", 2.2f},
        {"sfx_engine_start_tank", 2.0f}, {"sfx_engine_tank_idle", 2.0f}, {"sfx_bike_start", 1.0f},
        {"sfx_engine_bike_high", 2.0f}, {"sfx_tyre_skid", 2.0f},
    };
    // The time taken is only recorded as a test property, never checked, so a slow machine cannot
    // fail the test.
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view name : Synth::Names()) {
        auto clip = Synth::Create(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), Synth::SAMPLE_RATE);
        const Level level = Measure(*clip);
        EXPECT_GT(level.peak, 0.5f) << name;
        EXPECT_GT(level.rms, 0.02f) << name << " is nearly silent";
        // A name with no entry in the table skips only the length check; its name, rate and
        // loudness have been checked by then.
        if (auto it = lengths.find(std::string(name)); it != lengths.end()) {
            EXPECT_NEAR(clip->length(), it->second, 0.01f) << name;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("synth_all_seconds", std::to_string(seconds));
    EXPECT_EQ(Synth::Create("sfx_unknown"), nullptr);
}

TEST(Synth, LoopsJoinWithoutAClick) {
    for (const char* name : {"sfx_engine_car", "sfx_engine_bike", "sfx_engine_bike_high", "sfx_tyre_skid", "sfx_engine_tank",
                             "sfx_engine_tank_idle", "sfx_engine_helicopter", "sfx_engine_jet", "sfx_electric_hum",
                             "sfx_saber_hum", "sfx_gravity_beam", "ambient_loop", "music_menu",
                             "music_boss"}) {
        auto clip = Synth::Create(name);
        const auto data = clip->data();
        // The jump across the loop point is no bigger than the clip's usual step between samples.
        float largestStep = 0.0f;
        // Subtracting two int16_t values happens in int, so even a swing from -32768 to 32767 does
        // not overflow.
        for (size_t i = 1; i < data.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(static_cast<float>(data[i] - data[i - 1])));
        // When a loop repeats, the last sample is followed by the first, so this is the one step
        // the scan above does not see.
        const float seam = std::fabs(static_cast<float>(data.front() - data.back()));
        EXPECT_LE(seam, largestStep) << name;
    }
}

TEST(Synth, HitsStrikeAtOnceAndDieAwayWhileLoopsHoldSteady) {
    for (const char* name : {"sfx_shot_rifle", "sfx_shot_pistol", "sfx_shot_shotgun", "sfx_shot_sniper", "sfx_shot_smg", "sfx_click",
                             "sfx_impact", "sfx_explosion", "sfx_footstep", "sfx_land", "sfx_ui_click", "sfx_mag_in",
                             "sfx_shell_insert", "sfx_casing", "sfx_melee_hit", "sfx_electric_zap"}) {
        auto clip = Synth::Create(name);
        const auto data = clip->data();
        // The strict comparison keeps the first of several equally loud samples, which is the
        // moment of the strike.
        size_t loudest = 0;
        for (size_t i = 0; i < data.size(); ++i)
            if (std::abs(data[i]) > std::abs(data[loudest])) loudest = i;
        EXPECT_LT(static_cast<float>(loudest) / Synth::SAMPLE_RATE, 0.03f) << name << " should strike at once";
        // The last fifth must have less than 20% of the RMS of the first fifth: a clip starting at
        // 0.5 has to end below 0.1.
        EXPECT_LT(Loudness(*clip, 0.8f, 1.0f), Loudness(*clip, 0.0f, 0.2f) * 0.2f)
            << name << " should die away: " << Loudness(*clip, 0.8f, 1.0f) / Loudness(*clip, 0.0f, 0.2f);
    }
    for (const char* name : {"sfx_engine_car", "sfx_engine_bike", "sfx_engine_bike_high", "sfx_tyre_skid", "sfx_engine_tank",
                             "sfx_engine_tank_idle", "sfx_engine_helicopter", "sfx_engine_jet", "sfx_electric_hum",
                             "sfx_saber_hum", "sfx_gravity_beam", "music_menu"}) {
        auto clip = Synth::Create(name);
        const float head = Loudness(*clip, 0.0f, 0.5f), tail = Loudness(*clip, 0.5f, 1.0f);
        // The second half may differ from the first by 30%: with a head of 0.2 the tail must lie
        // between 0.14 and 0.26.
        EXPECT_NEAR(tail / head, 1.0f, 0.3f) << name << " should hold its level";
    }
}

TEST(Synth, FindMakesSynthClipsOnceOnFirstLookup) {
    auto first = AudioClip::Find("sfx_ui_click");
    ASSERT_NE(first, nullptr);
    // Compares pointers, so an equal clip synthesized a second time would fail here.
    EXPECT_EQ(AudioClip::Find("sfx_ui_click"), first);
    EXPECT_EQ(AudioClip::Find("sfx_not_made_by_the_synth"), nullptr);
}

// The clips the build writes ahead read back sample for sample as synthesized; a missing or cut
// file is synthesized again, and a file for a name the synthesizer does not know makes no clip.
TEST(Synth, ClipsWrittenAheadReadBackAsSynthesized) {
    // The process id keeps test runs going on side by side out of each other's directory.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("kel-synth-clips-" + std::to_string(::getpid()));
    ASSERT_TRUE(Synth::WriteAll(directory));
    std::filesystem::remove(directory / "sfx_jump.pcm");
    // Three bytes cannot be a whole number of 16-bit samples, so this stands for a file that was
    // cut short.
    std::ofstream(directory / "sfx_click.pcm", std::ios::binary) << "odd";
    // Two bytes are the size of one sample, so it is the unknown name that has to rule this file
    // out, not its length.
    std::ofstream(directory / "sfx_not_made_by_the_synth.pcm", std::ios::binary) << "ab";
    const char* previous = std::getenv("KEL_SYNTH_CLIPS");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. After
    // that, previous only tells whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    setenv("KEL_SYNTH_CLIPS", directory.c_str(), 1);
    for (std::string_view name : Synth::Names()) {
        const auto read = Synth::Get(name), made = Synth::Create(name);
        ASSERT_TRUE(read) << name;
        EXPECT_TRUE(std::ranges::equal(read->data(), made->data())) << name;
        EXPECT_EQ(read->name(), name);
    }
    EXPECT_EQ(Synth::Get("sfx_not_made_by_the_synth"), nullptr);
    if (previous) setenv("KEL_SYNTH_CLIPS", saved.c_str(), 1); else unsetenv("KEL_SYNTH_CLIPS");
    std::filesystem::remove_all(directory);
}
