/*
 * Runs a whole map frame by frame while the audio system records its mix, then checks by loudness
 * that an explosion stands out from the ambience. Times are read off the recording's own length,
 * so the marks taken between runs index straight into the samples. Loudness turns a pair of such
 * marks into one level, which the test compares before and after the blast.
 */
#include <gtest/gtest.h>

#include <cmath>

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

// "Map Playground" played through a recording audio system, which mixes each frame's time step.
struct PlayHeard : ::testing::Test {
    static constexpr float DT = 1.0f / 60;
};

constexpr float RATE = eng::AudioSystem::RECORDING_RATE;

// Root mean square of the stereo recording between two times, 0..1.
float Loudness(const std::vector<int16_t>& data, float from, float to) {
    // Left and right samples alternate. Doubling after the cast keeps the index even, so a window
    // starts on a left sample; a window wholly past the end of the data gives 0.
    const size_t first = static_cast<size_t>(from * RATE) * 2;
    const size_t last = std::min(data.size(), static_cast<size_t>(to * RATE) * 2);
    double sum = 0;
    for (size_t i = first; i < last; ++i) sum += std::pow(data[i] / 32767.0, 2);
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

}  // namespace

TEST_F(PlayHeard, TheMapSoundsOfItsAmbienceAndOfAnExplosionNearThePlayer) {
    eng::Engine engine;
    engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});
    engine.AddSystem<eng::PhysicsWorld>();
    engine.AddSystem<eng::UISystem>();
    engine.AddSystem<eng::TweenSystem>();
    RegisterContent({KEL_DATA_DIR, {}, {}});
    auto& audio = engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{.record = true});
    if (!audio.hasDevice()) GTEST_SKIP() << "no recording device could be opened";
    const auto heard = [&] { return static_cast<float>(audio.recording().size() / 2) / RATE; };
    eng::SceneManager::LoadScene("Map Playground");
    engine.RunFrames(6, DT);
    const float started = heard();  // the map's first frames
    engine.RunFrames(54, DT);
    const eng::Transform& player = Orvan::Kel::FPS::PlayerController::instance->transform();
    const eng::Vector3 near = player.position() + player.forward() * 4;
    EXPECT_EQ(eng::AutomationCommands::Run("play-effect", {"0", std::to_string(near.x), std::to_string(near.y),
                                                           std::to_string(near.z)}),
              "");
    const float blasted = heard();
    engine.RunFrames(60, DT);
    const std::vector<int16_t>& recording = audio.recording();
    ASSERT_GT(heard(), blasted + 0.5f);
    // The wind gusts, so the blast is held against the ambience's loudest tenth of a second.
    float gust = 0;
    // With marks at 0.1 s and 1.0 s the windows run from 0.2 s to no later than 0.95 s, which
    // keeps the first moments and the blast itself out of the ambience.
    for (float t = started + 0.1f; t + 0.1f < blasted - 0.05f; t += 0.1f) gust = std::max(gust, Loudness(recording, t, t + 0.1f));
    const float ambience = Loudness(recording, started + 0.1f, blasted - 0.05f);
    float blast = 0;
    // Windows of 0.35 s start every 0.05 s and so overlap: one of them lies close round the
    // loudest stretch wherever it falls.
    for (float t = blasted; t + 0.35f <= heard(); t += 0.05f) blast = std::max(blast, Loudness(recording, t, t + 0.35f));
    EXPECT_GT(ambience, 0.003f) << "the ambient track plays from the map's first frame";
    EXPECT_GT(blast, gust * 1.5f) << "the explosion is heard over it";
    RecordProperty("rms_ambience_blast", std::to_string(ambience) + " " + std::to_string(blast));
}
