// Its own executable: OpenAL Soft reads its configuration once per process, at first use.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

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

    // Plays a rifle shot for 0.6 s of real time (the writer mixes in real time) and returns the
    // loudest sample written, or nothing when the back end does not open.
    std::optional<float> PeakOfShot(float volume) {
        {
            Engine engine;
            auto& audio = engine.AddSystem<AudioSystem>();
            if (!audio.hasDevice()) return std::nullopt;
            GameObject& go = GameObject::Create("Speaker");
            auto& source = go.AddComponent<AudioSource>();
            source.volume = volume;
            source.PlayOneShot(AudioClip::Find("sfx_shot_rifle"));
            for (int i = 0; i < 30; ++i) {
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

}  // namespace

TEST_F(AudioWave, PlayedClipIsHeardAndSilenceIsNot) {
    const std::optional<float> loud = PeakOfShot(1.0f);
    if (!loud) GTEST_SKIP() << "the wave-file back end could not be opened";
    EXPECT_GT(*loud, 0.1f) << "the rifle shot should be loud in the mix";
    const std::optional<float> muted = PeakOfShot(0.0f);
    ASSERT_TRUE(muted);
    EXPECT_LT(*muted, 0.001f);
}
