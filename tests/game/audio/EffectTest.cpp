/*
 * Exercises effects through their whole cycle: handed out by the pool, activated, placed, carried
 * along by a moving target and reused once their particles end. The first test runs the shipped
 * templates through EffectPooling; the others use a small effect from MakeEffect, short enough for
 * a few stepped frames to cover its life. Placement and sound can be read straight after
 * activation, while particles and following need Advance to run frames first.
 */
#include <gtest/gtest.h>

#include "content/audio/AudioContent.h"
#include "content/audio/EffectTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/EffectPooling.h"
#include "tests/game/audio/AudioFixture.h"

using eng::GameObject;
using eng::Vector3;

namespace {

// Particles simulate in the render system, so effects run with the headless renderer.
struct EffectTest : AudioFixture, ::testing::Test {
    // AudioFixture is a base class, so its engine already exists when this body adds a system to
    // it.
    EffectTest() {
        eng::RenderOptions options;
        options.headless = true;
        engine.AddSystem<eng::RenderSystem>(options);
    }

    // A spark burst of 0.3 s, with or without its particles, hung under a holder as the pool does.
    Effecter& MakeEffect(bool particles = true) {
        GameObject& holder = GameObject::Create("Holder");
        GameObject& root = GameObject::Create("Spark", &holder.transform());
        auto& effect = root.AddComponent<Effecter>();
        if (particles) {
            auto& system = GameObject::Create("Particles", &root.transform()).AddComponent<eng::ParticleSystem>();
            // All five particles leave at time 0 and none follow, so with a lifetime of 0.3 s the
            // effect is over after about 15 steps of 0.02 s.
            system.main.duration = 0.05f;
            system.main.looping = false;
            // Off, so that only activating the effect can start the particles; the audio source
            // below is set the same way.
            system.main.playOnAwake = false;
            system.main.startLifetime = 0.3f;
            system.emission.rateOverTime = 0;
            system.emission.bursts = {{0, 5}};
            effect.par = &system;
        }
        GameObject& sound = GameObject::Create("Sound", &root.transform());
        sound.AddComponent<eng::AudioSource>().playOnAwake = false;
        sound.AddComponent<SoundHandler>();
        // Registers the clip under the name that ClipRef refers to. It lasts 4 s by default, so
        // the sound goes on long after the particles have ended.
        TestClip("spark");
        effect.clip = ClipRef("spark");
        return effect;
    }
};

// The tolerance absorbs rounding from the rotations. A NaN component makes the comparison false,
// so it fails the check instead of slipping through.
bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; }

}  // namespace

TEST_F(EffectTest, ShippedEffectsByTheirFixedNumbersPlayOnceAndAreReusedWhenTheirParticlesEnd) {
    RegisterAudioContent();
    EffectPooling* pool = nullptr;
    eng::Template("Pools", [&pool](GameObject& root) {
        pool = &root.AddComponent<EffectPooling>();
        AddEffectTemplates(*pool);
    }).Instantiate();
    struct Expected {
        int number;
        const char* name;
        const char* sound;  // empty: the caller plays its own clip
    };
    const Expected table[] = {
        {EffectNumber::EXPLOSION, "ExplosionEffect0", "sfx_explosion"},
        {EffectNumber::MELEE_HIT, "MeleeHitEffect0", "sfx_melee_hit"},
        {EffectNumber::BOMB, "AcidBombEffect0", "sfx_explosion"},
        {EffectNumber::BULLET_IMPACT, "BulletImpactEffect0", ""},
        {EffectNumber::ELECTRIC_HIT, "ElectricHitEffect0", ""},
        {EffectNumber::LASER_IMPACT, "LaserImpactEffect0", ""},
    };
    // Filled in table order, so first[i] belongs to table[i] in the closing loop; the ASSERT below
    // keeps null out of it.
    std::vector<Effecter*> first;
    for (const Expected& e : table) {
        Effecter* effect = pool->Get(e.number);
        ASSERT_NE(effect, nullptr) << e.name;
        EXPECT_EQ(effect->gameObject().name, e.name);
        EXPECT_FALSE(effect->gameObject().activeSelf()) << "handed out idle; the caller activates it";
        effect->Active(Vector3{static_cast<float>(e.number), 1, 0});
        // Particles are emitted when the render system steps, so one frame has to pass before they
        // can be counted.
        Advance(STEP);
        EXPECT_TRUE(effect->IsUsing()) << e.name;
        EXPECT_GT(effect->par->particleCount(), 0) << e.name;
        // Looks at this effect's own source, since effects from earlier rows may still be
        // sounding.
        const std::vector<std::string> heard = ClipsOn(*effect->GetComponentInChildren<SoundHandler>()->Source());
        EXPECT_EQ(heard, *e.sound ? std::vector<std::string>{e.sound} : std::vector<std::string>{}) << e.name;
        first.push_back(effect);
    }
    // Six frames, 0.12 s, have passed since the first explosion began, so it must still be playing
    // and the pool has to supply another.
    EXPECT_EQ(pool->Get(EffectNumber::EXPLOSION)->gameObject().name, "ExplosionEffect1") << "busy: a second one";
    Advance(3);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i]->IsUsing()) << table[i].name;
        // The second explosion was never activated, so that pool now has two idle effects, and
        // getting the first back shows which one is preferred.
        EXPECT_EQ(pool->Get(table[i].number), first[i]) << "the oldest idle one comes back, still active";
    }
}

TEST_F(EffectTest, AnImmediatelyReusableEffectIsHandedOutEvenWhilePlaying) {
    Effecter& effect = MakeEffect();
    effect.isUsingImmediately = true;
    effect.Active(Vector3::zero);
    Advance(STEP);
    // The particles are checked as well, to show that the flag, and not a finished effect, makes
    // IsUsing false.
    EXPECT_TRUE(effect.par->isPlaying());
    EXPECT_FALSE(effect.IsUsing());
}

TEST_F(EffectTest, AnEffectStuckToAMovingBotRidesAlongOnlyWhileItPlays) {
    GameObject& bot = GameObject::Create("Bot");
    // Turned as well as moved, so following that added only the bot's position would miss the
    // contact point.
    bot.transform().SetPositionAndRotation({5, 0, 5}, eng::Quaternion::Euler(0, 30, 0));
    Effecter& effect = MakeEffect();
    effect.transform().SetRotation(eng::Quaternion::Euler(10, 0, 0));
    effect.SetParent(bot.transform(), {5, 1.5f, 5.5f});
    effect.Active();
    // Taken before the bot moves: the contact point in the bot's own space, from which
    // TransformPoint later gives its expected place in the world.
    const Vector3 onBot = bot.transform().InverseTransformPoint({5, 1.5f, 5.5f});
    // Ten frames are 0.2 s, inside the 0.3 s particle life, while the bot travels 2 units and
    // turns 50 degrees.
    for (int frame = 0; frame < 10; ++frame) {
        bot.transform().SetPositionAndRotation(bot.transform().position() + Vector3{0.2f, 0, 0},
                                               bot.transform().rotation() * eng::Quaternion::Euler(0, 5, 0));
        Advance(STEP);
        EXPECT_TRUE(Near(effect.transform().position(), bot.transform().TransformPoint(onBot))) << frame;
    }
    EXPECT_TRUE(Near(effect.transform().eulerAngles(), {10, 0, 0})) << "keeps its own rotation";
    // Brings the time since activation to 0.6 s, well past the particles' end. The bot stands
    // still meanwhile, so any later movement can only come from its jump.
    Advance(0.4f);
    const Vector3 rest = effect.transform().position();
    bot.transform().SetPosition({-20, 0, 0});
    Advance(STEP);
    EXPECT_TRUE(Near(effect.transform().position(), rest)) << "stops following once its particles end";

    // Deactivated, it lets go of its target shortly after and takes its own scale back.
    effect.SetParent(bot.transform(), bot.transform().position());
    effect.transform().SetLocalScale({3, 3, 3});
    effect.Deactive();
    EXPECT_FALSE(effect.isUsing);
    // isUsing falls at once, but letting go and restoring the scale take a little longer, so six
    // more steps are run.
    Advance(0.12f);
    EXPECT_FALSE(effect.followedTarget);
    EXPECT_TRUE(Near(effect.transform().localScale(), {1, 1, 1}));
}

TEST_F(EffectTest, ActivationPlacesTurnsAndSizesTheEffect) {
    Effecter& effect = MakeEffect();
    effect.Active({1, 2, 3}, Vector3{0, 0, 1});
    EXPECT_TRUE(Near(effect.transform().position(), {1, 2, 3}));
    // A forward direction leaves the roll around it open, so up has to be checked too.
    EXPECT_TRUE(Near(effect.transform().up(), {1, 0, 0})) << "the world x axis is up";
    EXPECT_TRUE(Near(effect.transform().forward(), {0, 0, 1}));

    // The arguments are position, scale and Euler angles. The holder sits unrotated at the origin,
    // so 90 degrees about y turns forward from z to x.
    effect.ActiveLocalPos({0, 1, 0}, {2, 2, 2}, {0, 90, 0});
    EXPECT_TRUE(Near(effect.transform().localScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(effect.transform().localPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(effect.transform().forward(), {1, 0, 0}));

    effect.Active({0, 0, 0}, 0.5f);
    // The single number sizes the particle child, so the scale is read there and not on the root.
    EXPECT_TRUE(Near(effect.par->transform().localScale(), {0.5f, 0.5f, 0.5f}));
    effect.SetColor(eng::Color::red);
    EXPECT_EQ(effect.par->main.startColor, eng::Color::red);
}

TEST_F(EffectTest, WithoutParticlesAnEffectStillSoundsAndIsNeverBusy) {
    Effecter& effect = MakeEffect(false);
    effect.Active(Vector3::zero);
    EXPECT_EQ(ClipsOn("Sound"), std::vector<std::string>{"spark"});
    // With no particles to wait for, the effect counts as free even though its 4 s clip is still
    // playing.
    EXPECT_FALSE(effect.IsUsing());
    SoundManager::isSFXEnabled = false;
    effect.Active(Vector3::zero);
    // The one voice is the first activation's, still sounding as no frame has run; the second
    // activation adds none.
    EXPECT_EQ(ClipsOn("Sound").size(), 1u) << "effects obey the sound switch";
}
