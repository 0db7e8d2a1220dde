#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

// Checks what reaches the speakers through a recording audio system, which mixes each frame's
// time step into memory.
class AudioRecording : public ::testing::Test {
protected:
    // Loops `clip` on a source set up by `configure` for 0.5 s of frames and returns the loudest
    // sample mixed, or nothing when no recording device opens.
    std::optional<float> Peak(const std::shared_ptr<AudioClip>& clip, const std::function<void(AudioSource&)>& configure) {
        Engine engine;
        auto& audio = engine.AddSystem<AudioSystem>(AudioOptions{.record = true});
        if (!audio.hasDevice()) return std::nullopt;
        GameObject::Create("Camera").AddComponent<AudioListener>();
        GameObject& go = GameObject::Create("Speaker");
        auto& source = go.AddComponent<AudioSource>();
        source.clip = clip;
        source.loop = true;
        configure(source);
        engine.RunFrames(25, 0.02f);
        EXPECT_EQ(audio.recording().size(), 2u * AudioSystem::RECORDING_RATE / 2) << "half a second, both channels";
        float peak = 0.0f;
        for (int16_t s : audio.recording()) peak = std::max(peak, std::fabs(static_cast<float>(s) / 32767.0f));
        return peak;
    }
};

std::shared_ptr<AudioClip> Hum(float hz) {
    std::vector<float> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8f * std::sin(6.2831853f * hz * static_cast<float>(i) / 44100.0f);
    return AudioClip::FromFloat("hum", samples, 1, 44100);
}

}  // namespace

TEST_F(AudioRecording, WhatIsPlayedIsHeardShapedByDistanceAndFilter) {
    const auto hum = Hum(100.0f);
    const std::optional<float> near = Peak(hum, [](AudioSource&) {});
    if (!near) GTEST_SKIP() << "no recording device could be opened";
    EXPECT_GT(*near, 0.2f);

    const std::optional<float> muted = Peak(hum, [](AudioSource& s) { s.volume = 0.0f; });
    EXPECT_LT(*muted, 0.001f);

    // Ten metres with a minimum distance of 1: a tenth of the level.
    const std::optional<float> far = Peak(hum, [](AudioSource& s) {
        s.spatialBlend = 1.0f;
        s.transform().SetPosition({0.0f, 0.0f, 10.0f});
    });
    EXPECT_LT(*far, *near * 0.2f);
    EXPECT_GT(*far, *near * 0.05f);

    // A 100 Hz hum through a 5 kHz high-pass mostly disappears.
    const std::optional<float> filtered = Peak(hum, [](AudioSource& s) {
        auto& filter = s.gameObject().AddComponent<AudioHighPassFilter>();
        filter.cutoffFrequency = 5000.0f;
    });
    EXPECT_LT(*filtered, *near * 0.3f);
    RecordProperty("peaks_near_far_filtered",
                   std::to_string(*near) + " " + std::to_string(*far) + " " + std::to_string(*filtered));
}
