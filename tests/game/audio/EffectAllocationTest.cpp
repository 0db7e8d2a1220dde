// Counts heap allocations while warm pools replay effects and sounds: weapons call these per
// shot and per hit, so once every instance exists they must not allocate.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include "content/audio/AudioContent.h"
#include "content/audio/EffectTemplates.h"
#include "engine/render/RenderSystem.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/EffectPooling.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

struct EffectAllocations : AudioFixture, ::testing::Test {};

}  // namespace

TEST_F(EffectAllocations, WarmEffectsAndSoundsPlayWithoutAllocating) {
    eng::RenderOptions options;
    options.headless = true;
    engine.AddSystem<eng::RenderSystem>(options);
    RegisterAudioContent();
    EffectPooling* pool = nullptr;
    eng::Template("Pools", [&pool](eng::GameObject& root) {
        pool = &root.AddComponent<EffectPooling>();
        AddEffectTemplates(*pool);
    }).Instantiate();
    SoundManager& sound = AddManager();
    eng::GameObject& bot = eng::GameObject::Create("Bot");
    eng::AudioClip* step = eng::AudioClip::Find("sfx_footstep").get();
    auto& voice = bot.AddComponent<eng::AudioSource>();
    voice.playOnAwake = false;
    SoundHandler& handler = bot.AddComponent<SoundHandler>();

    // A burst of fire: an impact stuck to the moving bot every third frame, a melee hit and an
    // explosion now and then, a click and a footstep.
    auto fight = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const eng::Vector3 at{0.1f * static_cast<float>(i % 50), 1, 5};
            bot.transform().SetPosition(at);
            if (i % 3 == 0) pool->Get(EffectNumber::BULLET_IMPACT)->SetParent(bot.transform(), at).Active();
            if (i % 10 == 0) pool->Get(EffectNumber::MELEE_HIT)->Active(at);
            if (i % 40 == 0) pool->Get(EffectNumber::EXPLOSION)->Active(at, eng::Vector3::forward);
            if (i % 7 == 0) sound.PlaySFX(SFX::clickSFX, 1, 0);
            if (i % 5 == 0) handler.PlaySFX(step, 0.7f);
            engine.Frame(STEP);
        }
    };
    fight(600);  // random lifetimes: long enough for the pools and particle buffers to reach their peak
    const size_t instances = pool->pools[EffectNumber::BULLET_IMPACT].size();
    const long before = allocationCount.load();
    fight(300);
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_EQ(pool->pools[EffectNumber::BULLET_IMPACT].size(), instances) << "the pool stopped growing";
    RecordProperty("bullet_impacts_in_pool", static_cast<int>(instances));
}
