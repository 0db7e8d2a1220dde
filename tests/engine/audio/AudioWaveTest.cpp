// Its own executable: OpenAL Soft reads its configuration once per process, at first use.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

// Checks what reaches the speakers through OpenAL Soft's wave-file writer.
class AudioWave : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("kel_audio_wave_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        wav = dir / "out.wav";
        const auto conf = dir / "alsoft.conf";
        std::ofstream out(conf);
        out << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = " << wav.string()
            << "\n";
        out.close();
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Loops `clip` on a source set up by `configure` for 0.5 s of real time (the writer mixes in
    // real time) and returns the loudest sample written, or nothing when the back end does not open.
    std::optional<float> Peak(const std::shared_ptr<AudioClip>& clip, const std::function<void(AudioSource&)>& configure) {
        {
            Engine engine;
            auto& audio = engine.AddSystem<AudioSystem>();
            if (!audio.hasDevice()) return std::nullopt;
            GameObject::Create("Camera").AddComponent<AudioListener>();
            GameObject& go = GameObject::Create("Speaker");
            auto& source = go.AddComponent<AudioSource>();
            source.clip = clip;
            source.loop = true;
            configure(source);
            for (int i = 0; i < 25; ++i) {
                engine.Frame(0.02f);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        auto heard = AudioClip::Load(wav.string());
        EXPECT_GT(heard->length(), 0.2f);
        float peak = 0.0f;
        for (int16_t s : heard->data()) peak = std::max(peak, std::fabs(static_cast<float>(s) / 32767.0f));
        return peak;
    }

    std::filesystem::path dir, wav;
};

std::shared_ptr<AudioClip> Hum(float hz) {
    std::vector<float> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.8f * std::sin(6.2831853f * hz * static_cast<float>(i) / 44100.0f);
    return AudioClip::FromFloat("hum", samples, 1, 44100);
}

}  // namespace

TEST_F(AudioWave, WhatIsPlayedIsHeardShapedByDistanceAndFilter) {
    const auto hum = Hum(100.0f);
    const std::optional<float> near = Peak(hum, [](AudioSource&) {});
    if (!near) GTEST_SKIP() << "the wave-file back end could not be opened";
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
