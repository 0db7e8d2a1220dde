// The shipped player's special weapons on the first map: the electric beam, the laser, the
// machete and the light saber in hand, and the grenade with its explosion.
#include "tests/game/player/SpawnFixture.h"

#include <typeinfo>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/Effecter.h"
#include "game/characters/Controller.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Blast.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GunElectric.h"
#include "game/weapons/GunLaser.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/LightSaber.h"
#include "game/weapons/LightSaberBlade.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Gives the tests eyes and ears without a screen: hits are read from currentHp, explosions from
// the effect pool, sounds from the voices being played. The usual course is TakeOut for the
// weapon, Target for a frozen character under the crosshair, an attack, some frames, and a
// comparison with the hp noted before.
struct SpecialWeaponsTest : SpawnFixture {
    SpecialWeaponsTest() {
        RenderOptions headless;
        headless.headless = true;
        // Member initialisers run before this body, so the audio system is already in the engine
        // when the render system is added.
        engine.AddSystem<RenderSystem>(headless);  // the effects' particles play out
    }
    AudioSystem& audio = engine.AddSystem<AudioSystem>(AudioOptions{true});

    int Playing(const AudioSource* source, const char* clip) {
        std::vector<AudioSystem::Playing> voices;
        audio.GetPlaying(voices);
        int count = 0;
        for (const auto& voice : voices) count += voice.source == source && voice.clip->name() == clip ? 1 : 0;
        return count;
    }

    // The weapon of exactly this class, taken out as a tap on its slot would.
    template <class W>
    W& TakeOut() {
        Inventory& inventory = *player().inventory;
        for (int i = 0; i < inventory.Count(); ++i) {
            Weapon* weapon = inventory.GetWeapon(i);
            // typeid asks for the exact class; a cast would also accept a class derived from W.
            // Empty slots are skipped.
            if (!weapon || typeid(*weapon) != typeid(W)) continue;
            player().Equip(i);
            Frames(60);
            EXPECT_EQ(player().equippedWeapon.get(), weapon);
            return static_cast<W&>(*weapon);
        }
        ADD_FAILURE() << "no " << typeid(W).name() << " in the hands";
        // A recorded failure does not stop the function, and there is no weapon to return a
        // reference to.
        std::abort();
    }
    int Index(const Weapon& weapon) { return player().inventory->GetIndex(&weapon); }

    // A character that stands still where it is put, the view on its chest.
    Entity& Target(float metres, const char* title = "Zombie") {
        SelectTitle(TypeObject::Enemies, title);
        game->Spawn(Ahead(metres));
        Frames(2);
        Entity& target = *LastSpawned(TypeObject::Enemies)->GetComponent<Entity>();
        target.controller->Freeze();
        Aim(target);
        return target;
    }
    // The view turns once to a point one metre above the target's origin and does not follow, so
    // it is set anew when the target or the view may have moved.
    void Aim(const Entity& target) { Look(view().position(), target.transform().position() + Vector3(0, 1, 0)); }
    void SelectTitle(TypeObject type, const char* title) {
        const auto& items = game->itemDatas.at(type);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->title == title) return Select(type, i);
        ADD_FAILURE() << title;
    }
    // Pools keep objects that are done, hence the check for a projectile still active. With
    // several in flight the first in pool order is returned, so tests want one at a time.
    Projectile* Flying(int number) {
        for (const Ref<GameObject>& object : ProjectilePooling::instance->pools[number])
            if (Projectile* p = object ? object->GetComponent<Projectile>() : nullptr; p && !p->IsDeactive()) return p;
        return nullptr;
    }
    int ExplosionsShowing() {
        int count = 0;
        for (const Ref<GameObject>& object : EffectPooling::instance->pools[EffectNumber::EXPLOSION])
            if (const Effecter* effect = object ? object->GetComponent<Effecter>() : nullptr; effect && effect->IsUsing()) ++count;
        return count;
    }
};

TEST_F(SpecialWeaponsTest, TheBeamBurnsWhatItTouchesEveryFrameWhileItLastsAndNothingPastItsRange) {
    GunElectric& gun = TakeOut<GunElectric>();
    const int dmg = gun.weaponData->dmg;
    // With no damage, 0 would equal 5 * 0 and the test would pass without a beam.
    ASSERT_GT(dmg, 0);
    const struct {
        float metres;
        bool burns;
    } cases[] = {{9, true}, {11.5f, false}};
    for (const auto& c : cases) {
        Entity& target = Target(c.metres);
        const int before = target.currentHp;
        gun.Attack(1);
        Frames(5);
        // One Attack call keeps the beam on; five frames must take exactly five times the damage,
        // so a frame missed or counted twice shows.
        EXPECT_EQ(before - target.currentHp, c.burns ? 5 * dmg : 0) << c.metres << " m";
        gun.EndAttack();
        const int after = target.currentHp;
        Frames(5);
        EXPECT_EQ(target.currentHp, after) << "the beam is off";
        // Taken away, or the near target would stand in the line to the one at 11.5 m.
        target.gameObject().SetActive(false);
    }
}

TEST_F(SpecialWeaponsTest, ASwitchMidBeamEndsItSoTheGunDoesNotBurnOnceItComesBack) {
    GunElectric& gun = TakeOut<GunElectric>();
    Entity& target = Target(5);
    const int electric = Index(gun);
    gun.Attack(1);
    player().Equip(0);
    Frames(60);
    EXPECT_FALSE(gun.isHolding);
    player().Equip(electric);
    Frames(60);
    // Back on the target, 5 m away and within reach: a beam still on would burn it, so unchanged
    // hp means something.
    Aim(target);
    const int before = target.currentHp;
    Frames(10);
    EXPECT_EQ(target.currentHp, before);
}

TEST_F(SpecialWeaponsTest, TheLaserBoltLeavesTheMuzzleTowardsWhatTheCrosshairPointsAt) {
    GunLaser& gun = TakeOut<GunLaser>();
    const Vector3 muzzle = gun.headPoint->position();
    Entity& target = Target(15);
    const int full = target.currentHp;
    Frames(1);  // the crosshair ray finds it
    const Vector3 onTarget = player().EndCrosshairPos();
    // The 0.2 tips the view off the vertical, where a look rotation has no definite heading.
    Look(view().position(), view().position() + Vector3(0, 1, 0.2f));  // the sky: nothing under the crosshair
    Frames(1);
    const Vector3 farAhead = view().position() + view().forward() * 1000;
    EXPECT_LT(Vector3::Distance(player().EndCrosshairPos(), farAhead), 0.01f);

    for (const Vector3 aim : {onTarget, farAhead}) {
        if (aim == onTarget) {
            Aim(target);
            Frames(1);
        }
        gun.Attack(1);
        // No frame has run since Attack, so the bolt is seen as it was launched.
        Projectile* bolt = Flying(gun.Data()->projectileID);
        ASSERT_NE(bolt, nullptr);
        const Vector3 from = gun.headPoint->position();
        EXPECT_LT(Vector3::Distance(from, muzzle), 0.3f) << "from the muzzle, not the eye";
        // From the muzzle to the crosshair's point, not parallel to the view: the muzzle is not at
        // the eye, and a parallel shot would miss by that offset.
        const Vector3 expected = (player().EndCrosshairPos() - from).normalized();
        EXPECT_GT(Vector3::Dot(bolt->Velocity().normalized(), expected), 0.999f);
        EXPECT_NEAR(bolt->Velocity().magnitude(), gun.Data()->projectileSpeed, 0.5f);
        Frames(40);
    }
    EXPECT_LT(target.currentHp, full) << "the first bolt met the target";
}

TEST_F(SpecialWeaponsTest, ASwingStrikesEachColliderOnceHoweverLongTheBladeStaysInIt) {
    MeleeWeapon& machete = TakeOut<MeleeWeapon>();
    Entity& target = Target(1.1f, "Brute");
    const int blow = player().entity->characterStat.dmg + machete.weaponData->dmg;
    // The second swing shows that the colliders struck by the first are forgotten; within one
    // swing they count once.
    for (int swing = 1; swing <= 2; ++swing) {
        const int before = target.currentHp;
        player().OnAttack();
        Frames(40);  // the whole swing, the blade through the body for many frames
        EXPECT_FALSE(machete.isAttacking) << "the swing ended";
        EXPECT_EQ(before - target.currentHp, blow) << "swing " << swing;
        Aim(target);
    }
}

TEST_F(SpecialWeaponsTest, ASwingIntoAWallSoundsItsHitOnceForTheWall) {
    MeleeWeapon& machete = TakeOut<MeleeWeapon>();
    player().Teleport({0, 0, 38.6f});  // the north wall a metre ahead
    Frames(5);
    Look(view().position(), view().position() + Vector3::forward);
    const AudioSource* source = machete.GetComponent<AudioSource>();
    const char* hit = machete.meleeData()->hitClip.name().c_str();
    player().OnAttack();
    int heard = 0, playing = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const int now = Playing(source, hit);
        // Adds up starts, not frames: voice counts of 0, 1, 1, 0 add 0, 1, 0, 0. The max drops the
        // step down when a voice ends.
        heard += std::max(0, now - playing);
        playing = now;
    }
    EXPECT_EQ(heard, 1);
}

TEST_F(SpecialWeaponsTest, ASwitchMidSwingLeavesTheNextSwingFreeToStrike) {
    MeleeWeapon& machete = TakeOut<MeleeWeapon>();
    Entity& target = Target(1.1f, "Brute");
    // Called by hand, with no swing animation behind it, this leaves isAttacking set until the
    // change of weapon clears it.
    machete.CheckAttack();  // the impact frame came, the end never will
    ASSERT_TRUE(machete.isAttacking);
    const int blade = Index(machete);
    player().Equip(0);
    Frames(60);
    EXPECT_FALSE(machete.isAttacking);
    player().Equip(blade);
    Frames(60);
    Aim(target);
    const int before = target.currentHp;
    player().OnAttack();
    Frames(40);
    EXPECT_LT(target.currentHp, before);
}

TEST_F(SpecialWeaponsTest, TheSabersSwingLeavesATrailOfItsLastFramesThatGoesWithTheSwing) {
    LightSaber& saber = TakeOut<LightSaber>();
    LightSaberBlade& blade = *saber.lightSaberBlade;
    GameObject& trail = *blade._meshParent;
    // With no parent the trail stays where the blade has been and does not move along with it.
    EXPECT_EQ(trail.transform().parent(), nullptr) << "in world space";
    EXPECT_FALSE(trail.activeSelf());
    EXPECT_GT(blade.bladeHeight, 0);

    player().OnAttack();
    int shownFrames = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (!trail.activeSelf()) continue;
        ++shownFrames;
        EXPECT_LE(blade._frameCount, blade._trailFrameLength * LightSaberBlade::NUM_VERTICES);
    }
    EXPECT_GT(shownFrames, 5) << "from the impact frame to the end";
    EXPECT_FALSE(trail.activeSelf()) << "hidden when the swing ends";
    const auto& vertices = blade._mesh->vertices();
    ASSERT_EQ(vertices.size(), 36u);
    EXPECT_GT(Vector3::Distance(vertices[0], vertices[1]), 0.5f) << "base to tip: the blade's length";
    const Vector3 tip = blade._tip->position();
    const float stretched = blade.bladeSwordRenderer->transform().localScale().y;
    // The renderer's y scale times the unscaled height must span start to tip: a height of 2
    // across a gap of 1 needs a scale of 0.5.
    EXPECT_NEAR(stretched * blade.bladeHeight, Vector3::Distance(blade.bladeStart->position(), tip), 0.01f);
}

TEST_F(SpecialWeaponsTest, AGrenadeGoesOffWhenItsFuseIsOutUnlessItsLifeEndsFirst) {
    const Vector3 from = Ahead(6) + Vector3(0, 1, 0);
    auto* grenade = dynamic_cast<Grenade*>(Projectile::Fire(0, from, {0, 2, 0}, nullptr));
    ASSERT_NE(grenade, nullptr);
    EXPECT_FLOAT_EQ(grenade->timer, 3);
    Frames(170);  // 2.83 s
    EXPECT_FALSE(grenade->IsDeactive()) << "it bounces on, touching what it meets";
    EXPECT_EQ(ExplosionsShowing(), 0);
    Frames(15);
    EXPECT_TRUE(grenade->IsDeactive());
    EXPECT_EQ(ExplosionsShowing(), 1);

    Frames(120);  // the bang is over
    // The count must be back at zero, or the first bang would be taken for one of the second
    // grenade.
    ASSERT_EQ(ExplosionsShowing(), 0);
    auto* shortLived = dynamic_cast<Grenade*>(Projectile::Fire(0, from, {}, nullptr));
    // One second of life is sixty frames, so at seventy it is over with the fuse far from out.
    shortLived->deactiveTimer = 1;
    Frames(70);
    EXPECT_TRUE(shortLived->IsDeactive());
    EXPECT_EQ(ExplosionsShowing(), 0) << "switched off by its life, no bang";
}

TEST_F(SpecialWeaponsTest, AThrownGrenadeLeavesAlongTheViewWhateverItsYawAndPitch) {
    CameraLookPlayer& look = *player().GetComponent<CameraLookPlayer>();
    const struct {
        float yaw, pitch;  // degrees; a positive pitch looks down
    } views[] = {{0, 0}, {-119, 0}, {90, -30}, {180, 20}, {45, -50}};
    for (const auto& v : views) {
        // Yaw goes to the character and pitch to the camera, as the look component keeps them
        // apart and eases towards both.
        look.rotationCharacter = Quaternion::Euler(0, v.yaw, 0);
        look.rotationCamera = Quaternion::Euler(v.pitch, 0, 0);
        Frames(30);  // the look eases there
        Key(KeyCode::G, true);
        Frames(1);
        Key(KeyCode::G, false);
        Projectile* grenade = nullptr;
        // The grenade leaves some frames after the key, so each frame is looked at in turn;
        // stopping at the first sight of it reads the velocity before gravity bends the flight
        // much.
        for (int i = 0; i < 90 && !grenade; ++i) {
            Frames(1);
            grenade = Flying(0);
        }
        ASSERT_NE(grenade, nullptr) << v.yaw << " " << v.pitch;
        // Pitch first, then yaw: yaw 90 and pitch -30 give about (0.87, 0.5, 0), to the right and
        // up.
        const Vector3 along = Quaternion::Euler(v.pitch, v.yaw, 0) * Vector3::forward;
        EXPECT_LT(Vector3::Angle(grenade->Velocity(), along), 2) << "yaw " << v.yaw << " pitch " << v.pitch;
        // Otherwise Flying would find this grenade again for the next view.
        grenade->Deactive();
        Frames(60);  // the throw's animation ends
    }
}

TEST_F(SpecialWeaponsTest, TheExplosionHurtsWhatIsNearItTheNearerTheMoreAndNothingPastItsRadius) {
    const Vector3 centre = Ahead(12);
    // Nearest first, as the loop below compares each loss with the one before it.
    const float distances[] = {1, 3, 5, 8};
    std::vector<Entity*> around;
    for (float d : distances) {
        SelectTitle(TypeObject::Enemies, "Brute");
        game->Spawn(centre + Vector3(d, 0, 0));
        Frames(1);
        around.push_back(LastSpawned(TypeObject::Enemies)->GetComponent<Entity>());
        around.back()->controller->Freeze();
    }
    Frames(20);
    std::vector<int> before;
    for (const Entity* entity : around) before.push_back(entity->currentHp);
    auto* explosion = EffectPooling::instance->Get<Explosion>(EffectNumber::EXPLOSION);
    ASSERT_NE(explosion, nullptr) << "the pool's explosion carries a blast";
    // The damage is dealt within this call: hp is read next without a frame between.
    explosion->Explode(centre, player().entity.get());
    int previousLoss = 1 << 30;
    for (size_t i = 0; i < around.size(); ++i) {
        const int loss = before[i] - around[i]->currentHp;
        if (distances[i] > explosion->blast.radius) {
            EXPECT_EQ(loss, 0) << distances[i];
            continue;
        }
        EXPECT_GT(loss, 0) << distances[i];
        EXPECT_LT(loss, previousLoss) << distances[i];
        previousLoss = loss;
    }
}

// Radius 6, damage 150, falloff 1: 3 m is half way and gives 75. At 9 m the line would go on to
// -75, so 0 shows it stops at zero. Without falloff the distances tried lie inside the radius.
TEST(BlastTest, DamageFallsLinearlyToNothingAtTheEdgeOrStaysWholeWithoutFalloff) {
    Blast blast;
    blast.radius = 6;
    blast.damage = 150;
    const struct {
        float falloff, distance;
        int expected;
    } cases[] = {{1, 0, 150}, {1, 3, 75}, {1, 6, 0}, {1, 9, 0}, {0, 0, 150}, {0, 5.9f, 150}};
    for (const auto& c : cases) {
        blast.falloff = c.falloff;
        EXPECT_EQ(blast.DamageAt(c.distance), c.expected) << c.falloff << " at " << c.distance;
    }
}

}  // namespace
