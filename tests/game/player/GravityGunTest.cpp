// The shipped player's gravity gun on the first map: it comes out first, places the item bar's
// choice where the view points and carries loose bodies until they are let go.
#include "tests/game/player/SpawnFixture.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "game/bots/BotController.h"
#include "game/characters/Entity.h"
#include "game/core/GameLayers.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UIRotateButton.h"
#include "game/weapons/GravityGun.h"
#include "game/weapons/Inventory.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Adds to the spawn fixture what the gun's tests share. gun() casts the weapon in hand, so it is
// null whenever another weapon is out, and a test can use that to see that a switch has ended.
struct GravityGunTest : SpawnFixture {
    GravityGun* gun() { return dynamic_cast<GravityGun*>(player().equippedWeapon.get()); }
    void Grab(Rigidbody& body) {
        // Aims 0.4 above the body's origin, which may lie at its base, where the ray could meet
        // the ground instead.
        Look(view().position(), body.transform().position() + Vector3(0, 0.4f, 0));
        player().Special();
    }
    // Reads the name of the carried body through the automation query, so the tests check the
    // reported state as well as the gun's own flag. It is empty when nothing is carried.
    std::string Carrying() {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("player", {}, out), "");
        return out["carrying"].get<std::string>();
    }
};

TEST_F(GravityGunTest, ANewPlayerHoldsItFirstWithTheSpecialButtonShown) {
    ASSERT_NE(gun(), nullptr);
    EXPECT_EQ(player().EquippedSlot(), 0);
    Orvan::Kel::UI::UIPlay* hud = Orvan::Kel::UI::UIPlay::instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->specialBtn->activeSelf());
    EXPECT_FALSE(hud->reloadBtn->activeSelf()) << "it never runs out";
}

TEST_F(GravityGunTest, ASpawnLandsOnTheSurfaceUnderTheViewWithTheBarsRecordNeverOnThePlayer) {
    Select(TypeObject::Enemies, 0);
    // Taking the player's height off the point ahead aims the view down at the ground instead of
    // level.
    const Vector3 target = Ahead(20) + Vector3(0, -position().y, 0);
    Look(view().position(), target);
    gun()->Attack(1);
    GameObject* spawned = LastSpawned(TypeObject::Enemies);
    ASSERT_NE(spawned, nullptr);
    EXPECT_LT(Vector3::Distance(spawned->transform().position(), target), 0.5f);
    EXPECT_EQ(spawned->GetComponent<Entity>()->data, game->selectedItemData);
    EXPECT_TRUE(gun()->isShowEffect) << "the beam shows until the attack ends";
    EXPECT_LT(Vector3::Distance(gun()->targetLinePos, target), 0.5f);
    gun()->EndAttack();
    EXPECT_FALSE(gun()->isShowEffect);

    // The player's own body in the way: nothing is placed.
    game->spawnLayers = game->spawnLayers | LayerMask::GetMask({GameLayers::PLAYER});
    // Counting the pool's objects before and after the shot shows a refused spawn: a placed enemy
    // would have added one, as the first is still in use.
    const size_t before = ObjectorPooling::instance->pools[TypeObject::Enemies][game->currentNameSpawn].size();
    const Vector3 body = position() + Vector3(0, 1, 0);
    // The view is put 3 units in front of the player and turned back at a point 1 above its
    // origin, so the ray meets the player's own body, whose layer was just added to the spawn
    // layers.
    Look(body + player().transform().forward() * 3, body);
    gun()->Attack(1);
    EXPECT_EQ(ObjectorPooling::instance->pools[TypeObject::Enemies][game->currentNameSpawn].size(), before);
    EXPECT_FALSE(gun()->isShowEffect);
}

// The solid colliders' box of a spawned item.
Bounds SolidBox(const GameObject& item) {
    std::vector<Collider*> colliders;
    item.GetComponentsInChildren(colliders);
    // The first solid collider replaces this empty box instead of growing it; otherwise the item's
    // origin would be counted even where no collider reaches it. An item with triggers alone keeps
    // the empty box at its position.
    Bounds box(item.transform().position(), Vector3::zero);
    bool any = false;
    for (const Collider* collider : colliders) {
        if (collider->isTrigger()) continue;
        if (any) box.Encapsulate(collider->bounds());
        else box = collider->bounds();
        any = true;
    }
    return box;
}

TEST_F(GravityGunTest, TwoSpawnsAtOnePointStandSideBySideNotInsideOneAnother) {
    constexpr Vector2 FIRE{1023, 163};  // the on-foot FIRE, origin bottom-left
    for (TypeObject type : {TypeObject::Enemies, TypeObject::Interactions}) {
        Select(type, 0);
        const Vector3 target = Ahead(8) + Vector3(0, -position().y, 0);
        std::vector<GameObject*> placed;
        for (int shot = 0; shot < 2; ++shot) {
            Frames(60);  // past the gun's fire interval, the first at rest
            // The view is aimed again for the second shot, so both rays go to the same target and
            // the second meets whatever the first one placed.
            Look(view().position(), target);
            Down(2, FIRE);
            Frames(1);  // placed on the press, before physics could part them
            Up(2);
            placed.push_back(LastSpawned(type));
        }
        ASSERT_TRUE(placed[0] && placed[1] && placed[0] != placed[1]) << game->currentNameSpawn;
        Bounds first = SolidBox(*placed[0]);
        // Shrinks the first box by 2 percent so that two items standing face to face do not count
        // as overlapping.
        first.SetSize(first.size() * 0.98f);
        EXPECT_FALSE(first.Intersects(SolidBox(*placed[1]))) << game->currentNameSpawn;
        EXPECT_LT(Vector3::Distance(placed[1]->transform().position(), target), 3) << "beside the first, near the point";
        // Clears the enemies before the interactions are tried, or the next pair would find the
        // spot already taken.
        ObjectorPooling::instance->ClearAll();
    }
}

TEST_F(GravityGunTest, CarriesOnlyDragLayerBodiesAndReleasesThemWithTheJointsVelocity) {
    Look(view().position(), Ahead(5) + Vector3(0, -position().y, 0));  // the ground: not draggable
    player().Special();
    EXPECT_FALSE(gun()->isSpecial);
    player().CancelSpecial();  // nothing carried: nothing happens

    Rigidbody& crate = SpawnAhead(TypeObject::Interactions, 0, 4);
    Grab(crate);
    ASSERT_TRUE(gun()->isSpecial);
    EXPECT_EQ(gun()->dragRb.get(), &crate);
    EXPECT_FALSE(crate.useGravity());
    EXPECT_EQ(Carrying(), crate.gameObject().name);
    // Gravity is off while carried, so the height taken right after the grab should hold through
    // the next 30 frames.
    const float height = crate.transform().position().y;
    Frames(30);
    EXPECT_NEAR(crate.transform().position().y, height, 0.1f) << "held up against gravity";

    // A swing of the view while carrying flings it.
    for (int i = 0; i < 6; ++i) {
        // Six turns of 6 degrees, one per frame, sweep the view through 36 degrees. The joint
        // drags the crate after it, which gives it the speed that must survive the release.
        player().transform().Rotate(Vector3(0, 6, 0));
        Frames(1);
    }
    player().CancelSpecial();
    EXPECT_FALSE(gun()->isSpecial);
    EXPECT_TRUE(crate.useGravity());
    EXPECT_GT(crate.velocity().magnitude(), 0.5f) << "released with the joint's pull";
    EXPECT_EQ(Carrying(), "");
}

TEST_F(GravityGunTest, ACarriedBotIsFrozenUntilReleasedAndASwitchEndsTheCarry) {
    Rigidbody& bot = SpawnAhead(TypeObject::Enemies, 0, 4);
    auto* controller = bot.GetComponent<BotController>();
    ASSERT_NE(controller, nullptr);
    // Taken before the grab, because freezing may change it; the release must bring back the bot's
    // own value, whichever it was.
    const bool kinematic = bot.isKinematic();
    Grab(bot);
    ASSERT_TRUE(gun()->isSpecial);
    EXPECT_TRUE(controller->isFreezing);

    // Equip takes an inventory index, where 0 is the pistol, whereas EquippedSlot counts the bar's
    // slots, where 0 is the gravity gun.
    player().Equip(0);  // the pistol: the gun never hears the release
    Frames(60);
    EXPECT_EQ(gun(), nullptr);
    EXPECT_FALSE(controller->isFreezing);
    EXPECT_TRUE(bot.useGravity());
    EXPECT_EQ(bot.isKinematic(), kinematic);
}

// UNDO, CLEAR or a load can take back what the gun holds: it lets go, and the prop comes back
// from the pool loose.
TEST_F(GravityGunTest, WhatLeavesTheWorldWhileCarriedIsLetGo) {
    Rigidbody& crate = SpawnAhead(TypeObject::Interactions, 0, 4);
    Grab(crate);
    ASSERT_EQ(Carrying(), crate.gameObject().name);
    ASSERT_TRUE(game->Undo());
    // The gun is checked a frame after the undo, so it has had an update in which to notice that
    // its body is gone.
    Frames(1);
    EXPECT_FALSE(gun()->isSpecial);
    EXPECT_EQ(Carrying(), "");
    game->Spawn(Ahead(4));
    // The same object must come back, or the gravity check below would pass on a fresh crate that
    // was never carried.
    EXPECT_EQ(LastSpawned(TypeObject::Interactions), &crate.gameObject());
    EXPECT_TRUE(crate.useGravity());
}

TEST_F(GravityGunTest, APooledBotFrozenWhenItWentAwayComesBackFree) {
    Rigidbody& bot = SpawnAhead(TypeObject::Enemies, 0, 4);
    auto* controller = bot.GetComponent<BotController>();
    controller->Freeze();
    bot.gameObject().SetActive(false);  // back in the pool
    game->Spawn(Ahead(4));
    // Getting the same bot back is what makes the next check mean something: its controller still
    // carries the state it went away with.
    EXPECT_EQ(LastSpawned(TypeObject::Enemies), &bot.gameObject());
    EXPECT_FALSE(controller->isFreezing);
}

TEST_F(GravityGunTest, TheRotateControlTurnsTheCarriedBodyWhileHeldWithItsButtonsShownMeanwhile) {
    Orvan::Kel::UI::UIPlay& hud = *Orvan::Kel::UI::UIPlay::instance;
    player().OnTryRotate(InputActionPhase::Started, {2, 0});
    EXPECT_FALSE(player().isRotating) << "nothing carried";
    EXPECT_FALSE(hud.rotateObj->activeSelf());

    Rigidbody& crate = SpawnAhead(TypeObject::Interactions, 0, 4);
    Grab(crate);
    ASSERT_TRUE(gun()->isSpecial);
    EXPECT_TRUE(hud.rotateObj->activeSelf());
    Transform& point = *player().dragPoint;
    const Quaternion start = point.localRotation();
    const Quaternion crateStart = crate.transform().rotation();
    player().OnTryRotate(InputActionPhase::Started, {2, 0});
    Frames(10);
    // Ten frames at 2 degrees make 20. The angle is read from the drag point, which turns at once,
    // while the crate trails behind on its joint and need only have passed 8.
    EXPECT_NEAR(Quaternion::Angle(start, point.localRotation()), 20, 0.5f) << "2 degrees a frame about its own x";
    EXPECT_GT(Quaternion::Angle(crateStart, crate.transform().rotation()), 8) << "the body follows on its joint";
    player().OnTryRotate(InputActionPhase::Canceled, {});
    const Quaternion stopped = point.localRotation();
    Frames(5);
    EXPECT_NEAR(Quaternion::Angle(stopped, point.localRotation()), 0, 0.01f);

    // The HUD's button turns it too, only while pressed.
    auto* turn = hud.rotateObj->GetComponentInChildren<Orvan::Kel::UI::UIRotateButton>();
    ASSERT_NE(turn, nullptr);
    turn->OnSelected();
    Frames(5);
    turn->OnDeselected();
    // Measured from where the control left the point, five frames must add five times the button's
    // own speed, so the check holds whatever speed is set on it.
    EXPECT_NEAR(Quaternion::Angle(stopped, point.localRotation()), 5 * turn->rotateSpeed.magnitude(), 0.5f);

    // Let go with the control still held: the next carry does not start turning by itself.
    player().OnTryRotate(InputActionPhase::Started, {0, 2});
    // No Canceled phase comes before this, so ending the carry must itself clear the rotating
    // flag.
    player().CancelSpecial();
    EXPECT_FALSE(hud.rotateObj->activeSelf());
    EXPECT_FALSE(player().isRotating);
}

}  // namespace
