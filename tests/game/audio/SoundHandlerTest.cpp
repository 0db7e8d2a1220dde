/*
 * Exercises one-shot and looped playback through SoundHandler, and the sources that
 * CreateAudioSource builds, on the fixture's null audio device. Results are read from the
 * AudioSource itself or from the voices that On reports for an object name. The effects switch is
 * static and outlives a test, but the fixture's constructor turns it back on, so a test may leave
 * it off.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "game/audio/CreateAudioSource.h"
#include "game/audio/SoundHandler.h"
#include "tests/game/audio/AudioFixture.h"

using eng::AudioSource;
using eng::GameObject;

namespace {

struct SoundHandlerTest : AudioFixture, ::testing::Test {
    // Made after the AudioFixture base, so the engine is already up. Its 4 s outlast the short
    // waits of the one-shot tests.
    std::shared_ptr<eng::AudioClip> hum = TestClip("hum");

    SoundHandler& AddHandler(const char* name, eng::Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        // Fully positional, without which the distance test would hear every source at the same
        // gain.
        source.spatialBlend = 1;
        return object.AddComponent<SoundHandler>();
    }
};

}  // namespace

TEST_F(SoundHandlerTest, PositionalSoundFallsOffWithDistance) {
    GameObject::Create("Ears").AddComponent<eng::AudioListener>();
    AddHandler("Near", {0, 0, 2}).PlaySFX(hum.get(), 1);
    AddHandler("Far", {0, 0, 20}).PlaySFX(hum.get(), 1);
    AddHandler("Beside", {0.5f, 0, 0}).PlaySFX(hum.get(), 1);
    Advance(STEP);
    // The expected gains follow one over the distance: 1/2 is 0.5 and 1/20 is 0.05, while at 0.5
    // the gain stays at 1 instead of rising to 2.
    EXPECT_NEAR(On("Beside")[0].gain, 1.0f, 1e-4f) << "inside the minimum distance";
    EXPECT_NEAR(On("Near")[0].gain, 0.5f, 1e-4f);
    EXPECT_NEAR(On("Far")[0].gain, 0.05f, 1e-4f);
}

TEST_F(SoundHandlerTest, EffectsSwitchSilencesHandlers) {
    SoundHandler& handler = AddHandler("Gun", {});
    // PlaySFX without a clip plays the source's own, so one is set here; otherwise its silence
    // would prove nothing.
    handler.Source()->clip = hum;
    SoundManager::isSFXEnabled = false;
    handler.PlaySFX(hum.get(), 1);
    handler.PlaySFX(1);
    handler.PlayLoop(hum.get(), 1);
    EXPECT_TRUE(On("Gun").empty());
    SoundManager::isSFXEnabled = true;
    handler.PlaySFX(0.7f);
    // Exactly one voice: the three calls made while the switch was off were dropped, not held
    // back.
    ASSERT_EQ(On("Gun").size(), 1u);
    EXPECT_FLOAT_EQ(On("Gun")[0].volumeScale, 0.7f);
}

TEST_F(SoundHandlerTest, LoopFadesOutThenStopsAtFullVolumeUnlessStartedAgain) {
    SoundHandler& handler = AddHandler("Saber", {});
    AudioSource& source = *handler.Source();
    handler.PlayLoop(hum.get(), 0.8f);
    EXPECT_TRUE(source.loop);
    handler.StopLoopFade(1);
    Advance(0.4f);
    // The fade takes 1 off the volume per second, so 0.8 is down to 0.4 after 0.4 s; the tolerance
    // allows for a step of 0.02 either way.
    EXPECT_NEAR(source.volume, 0.4f, 0.03f);
    EXPECT_TRUE(source.isPlaying());
    Advance(0.5f);
    EXPECT_FALSE(source.isPlaying());
    // The fade reaches zero at 0.8 s. The volume is then put back, or later sounds on this source
    // would be silent.
    EXPECT_FLOAT_EQ(source.volume, 1.0f);

    // Lit again mid-fade: the new loop keeps its volume and plays on.
    handler.PlayLoop(hum.get(), 0.8f);
    handler.StopLoopFade(1);
    Advance(0.2f);
    handler.PlayLoop(hum.get(), 0.9f);
    // Long enough to expose a fade that was not cancelled, which would bring 0.9 down to zero in
    // 0.9 s.
    Advance(1.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.9f);

    handler.StopLoopFade(0);
    EXPECT_FALSE(source.isPlaying()) << "no rate: stops at once rather than never";
}

TEST_F(SoundHandlerTest, AutoPlayStartsTheOwnClipOnlyWithEffectsOn) {
    for (bool on : {true, false}) {
        SoundManager::isSFXEnabled = on;
        GameObject& object = GameObject::Create(on ? "On" : "Off");
        auto& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = hum;
        auto& handler = object.AddComponent<SoundHandler>();
        handler.autoPlay = true;
        handler.defaultVol = 0.6f;
        // autoPlay and defaultVol were set after the component was added, so the start has to
        // happen in a later frame to see them.
        Advance(STEP);
        EXPECT_EQ(source.isPlaying(), on);
        // With effects off the source keeps its own volume of 1, so defaultVol is applied only
        // when the clip is started.
        EXPECT_FLOAT_EQ(source.volume, on ? 0.6f : 1.0f);
    }
}

TEST_F(SoundHandlerTest, CreatedSourcesAreChildrenAtTheParentsPose) {
    GameObject& bike = GameObject::Create("Bike");
    bike.transform().SetPositionAndRotation({1, 2, 3}, eng::Quaternion::Euler(0, 90, 0));
    // Zeros after the name give a flat source, while 2 and 40 in the next call give a positional
    // one.
    AudioSource& flat = CreateAudioSource::NewAudioSource(bike.transform(), "Skid", 0, 0, 0.5f, hum.get(), true);
    AudioSource& placed = CreateAudioSource::NewAudioSource(bike.transform(), "Engine", 2, 40, 1, nullptr, false);
    EXPECT_EQ(flat.transform().parent(), &bike.transform());
    EXPECT_EQ(flat.gameObject().name, "Skid");
    EXPECT_LT((flat.transform().position() - eng::Vector3{1, 2, 3}).magnitude(), 1e-5f);
    EXPECT_FLOAT_EQ(flat.spatialBlend, 0);
    EXPECT_FLOAT_EQ(placed.spatialBlend, 1);
    EXPECT_FLOAT_EQ(placed.dopplerLevel, 0.5f);
    EXPECT_EQ(flat.clip, hum);
    EXPECT_TRUE(flat.loop);
    // A frame is run so that a source set to play on awake would have started by now.
    Advance(STEP);
    EXPECT_FALSE(flat.isPlaying()) << "it waits to be started";
    CreateAudioSource::NewHighPassFilter(&flat, 800, 2);
    EXPECT_NE(flat.GetComponent<eng::AudioHighPassFilter>(), nullptr);
}
