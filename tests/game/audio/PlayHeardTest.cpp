// Its own executable: OpenAL Soft picks its back end once per process, and this one records.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/player/PlayerController.h"

namespace {

// "Map Playground" played through OpenAL Soft's wave-file writer, which mixes in real time.
struct PlayHeard : ::testing::Test {
    static constexpr float DT = 1.0f / 60;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kel-heard-" + std::to_string(getpid()));
    std::filesystem::path wav = dir / "heard.wav";

    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n"
                                           << "[wave]\nfile = " << wav.string() << "\n";
        setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static void RealFrames(eng::Engine& engine, float seconds) {
        for (float t = 0; t < seconds; t += DT) {
            engine.Frame(DT);
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(DT * 1e6f)));
        }
    }
};

// Root mean square of the recording between two times, 0..1.
float Loudness(const eng::AudioClip& clip, float from, float to) {
    const auto data = clip.data();
    const size_t first = static_cast<size_t>(from * static_cast<float>(clip.frequency())) * 2;
    const size_t last = std::min(data.size(), static_cast<size_t>(to * static_cast<float>(clip.frequency())) * 2);
    double sum = 0;
    for (size_t i = first; i < last; ++i) sum += std::pow(data[i] / 32767.0, 2);
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

}  // namespace

TEST_F(PlayHeard, TheMapSoundsOfItsAmbienceAndOfAnExplosionNearThePlayer) {
    // The writer's clock starts when the device opens; these mark the map's first frame and the
    // blast on it, so slow loads (a sanitizer build) do not shift what is measured.
    float started = 0, blasted = 0;
    {
        eng::Engine engine;
        engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});
        engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::UISystem>();
        engine.AddSystem<eng::TweenSystem>();
        RegisterContent({KEL_DATA_DIR, {}, {}});
        auto& audio = engine.AddSystem<eng::AudioSystem>();
        if (!audio.hasDevice()) GTEST_SKIP() << "the wave-file back end could not be opened";
        const auto opened = std::chrono::steady_clock::now();
        eng::SceneManager::LoadScene("Map Playground");
        auto since = [&] { return std::chrono::duration<float>(std::chrono::steady_clock::now() - opened).count(); };
        RealFrames(engine, 0.1f);
        started = since();
        RealFrames(engine, 0.9f);
        const eng::Transform& player = Orvan::Kel::FPS::PlayerController::instance->transform();
        const eng::Vector3 near = player.position() + player.forward() * 4;
        EXPECT_EQ(eng::AutomationCommands::Run("play-effect", {"0", std::to_string(near.x), std::to_string(near.y),
                                                               std::to_string(near.z)}),
                  "");
        blasted = since();
        RealFrames(engine, 1.0f);
    }
    const auto heard = eng::AudioClip::Load(wav.string());
    ASSERT_GT(heard->length(), blasted + 0.5f);
    // The wind gusts, so the blast is held against the ambience's loudest tenth of a second.
    float gust = 0;
    for (float t = started + 0.1f; t + 0.1f < blasted - 0.05f; t += 0.1f) gust = std::max(gust, Loudness(*heard, t, t + 0.1f));
    const float ambience = Loudness(*heard, started + 0.1f, blasted - 0.05f);
    // A mixer thread starved by a busy machine writes the blast later than the wall clock put it,
    // never earlier, so the loudest stretch after it is the blast.
    float blast = 0;
    for (float t = blasted + 0.05f; t + 0.35f <= heard->length(); t += 0.05f) blast = std::max(blast, Loudness(*heard, t, t + 0.35f));
    EXPECT_GT(ambience, 0.003f) << "the ambient track plays from the map's first frame";
    EXPECT_GT(blast, gust * 1.5f) << "the explosion is heard over it";
    RecordProperty("rms_ambience_blast", std::to_string(ambience) + " " + std::to_string(blast));
}
