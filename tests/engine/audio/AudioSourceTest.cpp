/*
 * Drives audio sources frame by frame on a simulated clock and compares their play position,
 * playing state and voice count with values worked out by hand. The fixture builds an engine, adds
 * the audio system, then makes one speaker with a one-second clip, and each test changes fields,
 * calls playback methods and steps frames before it checks. Sources and the system share the
 * voices, so a test can act on a source and read the result from the system. The remaining tests
 * call the static gain formulas directly or run an engine that has no audio system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"

using namespace eng;

namespace {

// Builds a mono sine at half scale. The 0.3 radian step per sample at 8000 samples a second gives
// about 382 Hz, and 1.0 s gives 8000 samples.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
    return AudioClip::FromFloat(name, samples, 1, 8000);
}

// Sources on OpenAL Soft's null device (ALSOFT_DRIVERS=null under ctest), stepped 0.1 s a frame.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = &engine.AddSystem<AudioSystem>(AudioOptions{true});
        GameObject& go = GameObject::Create("Speaker");
        source = &go.AddComponent<AudioSource>();
        // Switched off before the first frame, so nothing sounds until a test calls Play and voice
        // counts start at zero.
        source->playOnAwake = false;
        source->clip = Tone("one second", 1.0f);
        speaker = &go;
    }
    // Steps of 0.1 s make expected times easy to derive: at pitch 1, three frames move the clock
    // by 0.3 s.
    void Run(int frames) { engine.RunFrames(frames, 0.1f); }

    // Declared before the pointers, which refer to objects created while this engine exists and
    // are not owned by the fixture.
    Engine engine;
    AudioSystem* audio = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, OpensTheNullDevice) {
    EXPECT_TRUE(audio->hasDevice()) << "OpenAL Soft's null back end should always open";
}

TEST_F(AudioSourceTest, PositionPauseResumeAndEnd) {
    source->Play();
    Run(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying()) << "paused counts as not playing";
    // Five frames would add 0.5 s if the paused clock still ran.
    Run(5);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    Time::SetTimeScale(0.0f);  // game time stops; audio does not
    Run(2);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    Time::SetTimeScale(1.0f);

    // 0.85 plus two frames is 1.05, past the one-second end, so the source stops and its time
    // returns to 0.
    source->SetTime(0.85f);
    Run(2);
    EXPECT_FALSE(source->isPlaying()) << "a clip that is not looping ends";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchSetsTheRate) {
    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    Run(6);  // 1.2 s of clip time
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    // One frame at pitch 2 adds 0.2 s. Continuing from the old position would read 0.4 instead.
    source->Play();  // playing again restarts
    Run(1);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

// The device plays between 0.01x and 10x; the source's clock must run at the rate it hears.
TEST_F(AudioSourceTest, PitchBeyondTheDevicesRangeRunsTheClockAtTheRatePlayed) {
    source->pitch = 20.0f;
    source->Play();
    // A half-length frame is needed: 0.05 s at 10x reaches 0.5, while an unclamped 20x would reach
    // 1.0 and end the clip.
    engine.RunFrames(1, 0.05f);
    EXPECT_TRUE(source->isPlaying()) << "at 10x a one-second clip lasts 0.1 s";
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
    source->SetTime(0.4f);
    EXPECT_FLOAT_EQ(source->time(), 0.4f);
    source->Play();
    Run(1);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->SetTime(0.7f);
    // The first frame uses up the delay and the second plays, moving 0.7 to 0.8. The delay must
    // not discard the position set while stopped.
    source->PlayDelayed(0.1f);
    Run(2);
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlaying) {
    source->PlayDelayed(0.3f);
    EXPECT_TRUE(source->isPlaying());
    Run(2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // Five frames make 0.5 s in all; less the 0.3 s delay, 0.2 s of the clip has played.
    Run(3);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsOverlapOutliveTheClipAndStopEndsThemAll) {
    // At 0.45 s, the first shot is over after five frames (0.5 s), when the second has played only
    // 0.4 s. The sixth frame ends that one too.
    auto shot = Tone("shot", 0.45f);
    source->PlayOneShot(shot, 2.5f);
    Run(1);
    source->PlayOneShot(shot, 0.5f);
    EXPECT_EQ(audio->activeVoices(), 2);
    EXPECT_TRUE(source->isPlaying());
    Run(4);
    EXPECT_EQ(audio->activeVoices(), 1) << "the first one-shot ended on its own";
    Run(1);
    EXPECT_FALSE(source->isPlaying());

    // The clip and two one-shots hold a voice each, hence three.
    source->Play();
    source->PlayOneShot(shot);
    source->PlayOneShot(shot);
    EXPECT_EQ(audio->activeVoices(), 3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying()) << "pausing holds the one-shots too";
    source->Stop();
    EXPECT_EQ(audio->activeVoices(), 0);
    EXPECT_FALSE(source->isPlaying());
    // Stop also drops the paused state, so there is nothing left to resume.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakeRestarts) {
    source->Play();
    source->PlayOneShot(source->clip);
    Run(1);
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->activeVoices(), 0);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "an inactive source does not play";

    source->playOnAwake = true;
    speaker->SetActive(true);
    // Reactivation starts playback through playOnAwake, with no new call to Play; the one made
    // while inactive was not remembered.
    Run(1);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeSeesFieldsSetRightAfterCreation) {
    GameObject& go = GameObject::Create("Auto");
    auto& automatic = go.AddComponent<AudioSource>();
    automatic.clip = source->clip;
    auto& quiet = go.AddComponent<AudioSource>();
    quiet.clip = source->clip;
    quiet.playOnAwake = false;
    // The automatic start waits for a frame, which lets the clip and playOnAwake be assigned after
    // AddComponent. The first source relies on playOnAwake being true by default.
    Run(1);
    EXPECT_TRUE(automatic.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, PositionalSourcesWithListenerAndFilterKeepPlaying) {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AudioListener>();
    source->spatialBlend = 1.0f;
    source->minDistance = 2.0f;
    source->maxDistance = 30.0f;
    auto& filter = speaker->AddComponent<AudioHighPassFilter>();
    filter.cutoffFrequency = 2000.0f;
    source->loop = true;
    source->Play();
    // Moves x from 0 to 27 with z at 5, about 5 to 27.5 from the origin, so the voice is updated
    // at a new distance each frame.
    for (int i = 0; i < 10; ++i) {
        speaker->transform().SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 5.0f});
        Run(1);
    }
    EXPECT_TRUE(source->isPlaying());
    // Removes the filter while the voice is playing; the following frames must carry on without
    // it.
    Destroy(&filter);
    Run(2);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMutedGroupPlaysOnSilentlyAndIsHeardAgainWhereItGotTo) {
    source->loop = true;
    source->Play();
    AudioSource& music = GameObject::Create("Music").AddComponent<AudioSource>();
    music.playOnAwake = false;
    music.group = AudioGroup::Music;
    music.clip = Tone("theme", 1.0f);
    music.Play();
    // Muting falls between the two kinds of start: one effect is already playing, and the next
    // begins under the mute.
    audio->SetGroupMuted(AudioGroup::Effects, true);
    AudioSource& later = GameObject::Create("Later").AddComponent<AudioSource>();
    later.playOnAwake = false;
    later.PlayOneShot(Tone("blip", 2.0f));
    Run(3);

    std::vector<AudioSystem::Playing> voices;
    audio->GetPlaying(voices);
    ASSERT_EQ(voices.size(), 3u);
    for (const AudioSystem::Playing& voice : voices) {
        const bool effect = voice.source != &music;
        EXPECT_EQ(voice.muted, effect) << voice.source->name();
        EXPECT_EQ(voice.gain, effect ? 0.0f : 1.0f) << voice.source->name();
    }
    EXPECT_TRUE(source->isPlaying()) << "muted, not stopped";

    audio->SetGroupMuted(AudioGroup::Effects, false);
    // The vector is reused, so GetPlaying has to replace its contents: an old entry would still
    // show a gain of 0.
    audio->GetPlaying(voices);
    for (const AudioSystem::Playing& voice : voices) EXPECT_EQ(voice.gain, 1.0f) << voice.source->name();
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
}

TEST(AudioRollOff, LogarithmicBetweenMinimumAndMaximum) {
    struct Case {
        float distance, minimum, maximum, gain;
    };
    // The gain is the minimum divided by the distance, with the distance held between minimum and
    // maximum. At 80 with limits 2 and 20 it is 2 / 20 = 0.1, and a minimum of 0 gives silence.
    const Case cases[] = {
        {0.0f, 1.0f, 500.0f, 1.0f},  {1.0f, 1.0f, 500.0f, 1.0f}, {2.0f, 1.0f, 500.0f, 0.5f},
        {10.0f, 2.0f, 20.0f, 0.2f},  {20.0f, 2.0f, 20.0f, 0.1f}, {80.0f, 2.0f, 20.0f, 0.1f},
        {5.0f, 5.0f, 5.0f, 1.0f},    {3.0f, 0.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AudioSource::LogarithmicRollOff(c.distance, c.minimum, c.maximum), c.gain, 1e-6f)
            << c.distance << " between " << c.minimum << " and " << c.maximum;
}

TEST(AudioHighPass, CutoffAndResonanceLowerTheLowBand) {
    EXPECT_FLOAT_EQ(AudioHighPassFilter::LowBandGain(100.0f, 1.0f), 1.0f);
    EXPECT_NEAR(AudioHighPassFilter::LowBandGain(5000.0f, 1.0f), 0.05f, 1e-6f);
    EXPECT_LT(AudioHighPassFilter::LowBandGain(5000.0f, 4.0f), AudioHighPassFilter::LowBandGain(5000.0f, 1.0f));
    EXPECT_LT(AudioHighPassFilter::LowBandGain(8000.0f, 1.0f), AudioHighPassFilter::LowBandGain(1000.0f, 1.0f));
}

TEST(AudioWithoutSystem, SourcesStaySilent) {
    Engine engine;
    GameObject& go = GameObject::Create("Speaker");
    auto& source = go.AddComponent<AudioSource>();
    source.clip = Tone("tone", 1.0f);
    // Covers both ways to start, since playOnAwake keeps its default here as well.
    source.Play();
    engine.Frame(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

// A NaN pitch or volume from game code must never reach OpenAL: the voice keeps its last rate.
TEST_F(AudioSourceTest, NonFiniteSettingsAreRefusedWithOneWarning) {
    LogCapture log;
    source->loop = true;
    source->pitch = 2.0f;
    source->Play();
    Run(1);
    // The clock has 0.2 s from the first frame; two more at the retained pitch of 2 add 0.4,
    // giving 0.6.
    source->pitch = std::nanf("");
    source->volume = INFINITY;
    Run(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f) << "the clock keeps the last accepted pitch";
    speaker->transform().SetPosition({NAN, 0.0f, 0.0f});
    // Full spatial blend makes the NaN position count. The single warning expected below covers
    // pitch, volume and position over four frames.
    source->spatialBlend = 1.0f;
    Run(2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Speaker"));
    source->pitch = 1.0f;
    source->volume = 1.0f;
    speaker->transform().SetPosition(Vector3::zero);
    Run(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
