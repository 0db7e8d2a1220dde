// Counts heap allocations in steady frames: playing sounds must not allocate per frame.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"

using namespace eng;

TEST(AudioAllocations, OneShotsAndMovingSourcesDoNotAllocate) {
    Engine engine;
    auto& audio = engine.AddSystem<AudioSystem>(AudioOptions{true});
    GameObject::Create("Camera").AddComponent<AudioListener>();
    GameObject& go = GameObject::Create("Gun");
    auto& source = go.AddComponent<AudioSource>();
    source.spatialBlend = 1.0f;
    source.loop = true;
    source.clip = AudioClip::Find("sfx_engine_car");
    const auto shot = AudioClip::Find("sfx_shot_pistol");
    source.Play();
    // Warm-up frames come before the baseline, so one-time allocations of starting playback are
    // not counted.
    engine.RunFrames(5, 0.02f);

    const long before = allocationCount.load();
    // Without this check, a counter that was not linked in would read 0 throughout and the test
    // would pass for nothing.
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    for (int i = 0; i < 300; ++i) {
        // A shot every 0.06 s keeps one-shots starting while pitch and position change each frame.
        if (i % 3 == 0) source.PlayOneShot(shot, 1.5f);
        source.pitch = 1.0f + 0.002f * static_cast<float>(i);
        go.transform().SetPosition({0.05f * static_cast<float>(i), 0.0f, 4.0f});
        engine.Frame(0.02f);
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
    // The loop plus at least one shot must be audible; a silent run would allocate nothing either.
    EXPECT_GT(audio.activeVoices(), 1);
}
