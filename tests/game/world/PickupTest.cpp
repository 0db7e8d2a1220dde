// The pick-ups placed on the shipped map, claimed by the player walking into them.
#include "tests/game/player/PlayerFixture.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/AdsPosition.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponData.h"
#include "game/world/ItemObject.h"
#include "game/world/ItemObjectWeapon.h"
#include "tests/support/RecordedAdNetwork.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Orvan::Kel::Monet::WeaponData;

namespace {

// Loads the map with a recorded ad network, so a test decides how each ad ends. Bases are built in
// the order written, which puts the ad network in place before the player fixture and takes it
// down after.
struct PickupTest : RecordedAdNetwork, PlayerFixture {
    void SetUp() override { Load(); }

    // Matches the exact class, because a search by type can also return objects of derived
    // classes.
    template <class Item>
    Item& Find() {
        std::vector<Item*> items;
        FindObjectsOfType(items);
        for (Item* item : items)
            if (typeid(*item) == typeid(Item)) return *item;
        ADD_FAILURE() << "no such pick-up on the map";
        return *items.front();
    }
    ItemObjectWeapon& Weapon(const std::string& title) {
        std::vector<ItemObjectWeapon*> items;
        FindObjectsOfType(items);
        for (ItemObjectWeapon* item : items)
            if (item->WeaponData()->title == title) return *item;
        ADD_FAILURE() << "no " << title << " on the map";
        return *items.front();
    }
    // Walks up to the pick-up and on past it for a second.
    void WalkInto(const ItemObject& item) {
        WalkTowards(item.transform().position(), 3);
        Frames(60);
        // Finger 1 has been holding the stick; it is lifted here so the next walk starts with a
        // fresh touch.
        Up(1);
        Frames(2);
    }
    bool Shown(const ItemObject& item) { return item.gameObject().activeSelf(); }
    std::string InSlot(size_t slot) { return player().weaponSlots.at(slot).weapon->weaponData->title; }
    float ModelYaw(const ItemObject& item) { return item.modelTrans->localEulerAngles().y; }
};

}  // namespace

TEST_F(PickupTest, TheJetPackFillsTheEnergyAndTheGaugeOnceAndStaysGone) {
    ItemObject& pack = Find<ItemObjectJetPack>();
    // Starts outside the 0 to 1 of a fraction, so a gauge that was never told cannot pass for a
    // full one.
    float gauge = -1;
    player().onJetEnergyChange.Add(this, [&](float fraction) { gauge = fraction; });
    player().SetJetEnergy(30);
    const float yaw = ModelYaw(pack);
    Frames(2);
    EXPECT_NE(ModelYaw(pack), yaw) << "it spins";

    WalkInto(pack);
    EXPECT_FALSE(Shown(pack));
    EXPECT_FLOAT_EQ(player().JetEnergy(), player().MaxJetEnergy());
    EXPECT_FLOAT_EQ(gauge, 1);

    // Lowered again so a second claim would show; the walk crosses the same spot with the pack
    // already hidden.
    player().SetJetEnergy(30);
    WalkInto(pack);
    EXPECT_FLOAT_EQ(player().JetEnergy(), 30) << "claimed once";
}

// The shipped bar: gravity gun, pistol, then the rifle and shotgun in replaceable slots.
TEST_F(PickupTest, AWeaponGoesIntoTheFirstReplaceableSlotOrStaysForAPlayerWithoutOne) {
    ItemObjectWeapon& shotgun = Weapon("Shotgun");
    // With each slot fixed, the contact has nowhere to put the weapon and the pick-up must survive
    // it.
    for (WeaponSlot& slot : player().weaponSlots) slot.canReplace = false;
    WalkInto(shotgun);
    EXPECT_TRUE(Shown(shotgun)) << "no slot to take it: it stays";
    const float yaw = ModelYaw(shotgun);
    Frames(2);
    EXPECT_NE(ModelYaw(shotgun), yaw) << "and keeps spinning";

    // Two slots are open, so the test also pins the order: slot 2 is taken, not slot 3.
    player().weaponSlots[2].canReplace = player().weaponSlots[3].canReplace = true;
    ASSERT_EQ(InSlot(2), "Rifle");
    WalkInto(shotgun);
    EXPECT_FALSE(Shown(shotgun));
    EXPECT_EQ(InSlot(2), "Shotgun");
    EXPECT_EQ(player().equippedWeapon->weaponData->title, "Shotgun") << "taken into the hands";
}

TEST_F(PickupTest, AWeaponThePlayerDoesNotCarryGoesWithoutChangingTheLoadout) {
    // A record whose title matches none of the player's weapons. Only this pick-up is pointed at
    // it, so the shipped shotgun record is untouched.
    WeaponData unknown;
    unknown.title = "Harpoon";
    ItemObjectWeapon& pickup = Weapon("Shotgun");
    pickup.itemData = &unknown;
    WalkInto(pickup);
    EXPECT_FALSE(Shown(pickup));
    EXPECT_EQ(InSlot(2), "Rifle");
    EXPECT_EQ(InSlot(3), "Shotgun");
}

// The shipped rocket launcher is locked: it asks for an ad on every contact and is taken only once
// the reward comes; the record stays locked.
TEST_F(PickupTest, ALockedWeaponIsTakenOnlyAfterAWatchedRewardedAd) {
    ItemObjectWeapon& pickup = Weapon("Rocket Launcher");
    ASSERT_TRUE(pickup.itemData->isLock);
    EXPECT_TRUE(pickup.adsFX->isPlaying());
    EXPECT_FALSE(Weapon("Shotgun").adsFX->isPlaying());
    AdsManager& ads = AdsManager::Instance();
    // An ad may take some frames to be ready; the wait is capped at 600 so that a missing one
    // fails the assertion below instead of hanging.
    for (int i = 0; i < 600 && !ads.IsRewardedReady(); ++i) Frames(1);
    ASSERT_TRUE(ads.IsRewardedReady());

    WalkInto(pickup);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(AdsPosition::positionRewarded, "Item");
    // The test plays the viewer: closed(false) is an ad skipped, closed(true) one watched to the
    // reward.
    presenter.shown[0].closed(false);
    Frames(30);
    EXPECT_TRUE(Shown(pickup)) << "skipped: it stays";
    EXPECT_EQ(InSlot(2), "Rifle");

    // The first ad is used up, so another has to be ready before the next contact.
    for (int i = 0; i < 600 && !ads.IsRewardedReady(); ++i) Frames(1);
    WalkInto(pickup);
    ASSERT_EQ(presenter.shown.size(), 2u) << "asked again on the next contact";
    presenter.shown[1].closed(true);
    Frames(30);
    EXPECT_FALSE(Shown(pickup));
    EXPECT_EQ(InSlot(2), "Rocket Launcher");
    EXPECT_TRUE(pickup.itemData->isLock);

    // Drawn as a free pick-up would be, and it fires at once through FIRE, a thumb on the stick.
    Frames(60);
    // Spelled in full because inside the fixture the plain name Weapon finds its member function.
    Orvan::Kel::FPS::Weapon* held = player().equippedWeapon.get();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->weaponData->title, "Rocket Launcher");
    EXPECT_FALSE(player().holstered || player().holstering);
    Down(1, STICK);
    Frames(1);
    const int loaded = held->CurrentAmmunition();
    ASSERT_EQ(AutomationCommands::Run("tap-widget", {"Fire"}), "");
    Frames(2);
    EXPECT_EQ(held->CurrentAmmunition(), loaded - 1);
    Up(1);
}

TEST_F(PickupTest, ARewardArrivingAfterThePickupWentClaimsNothing) {
    ItemObjectWeapon& pickup = Weapon("Rocket Launcher");
    AdsManager& ads = AdsManager::Instance();
    for (int i = 0; i < 600 && !ads.IsRewardedReady(); ++i) Frames(1);
    WalkInto(pickup);
    ASSERT_EQ(presenter.shown.size(), 1u);
    // The pick-up goes while its ad is still open, and a frame passes, so the reward comes with
    // nothing left to claim and must not touch the slots.
    eng::Destroy(&pickup.gameObject());
    Frames(1);
    presenter.shown[0].closed(true);
    Frames(30);
    EXPECT_EQ(InSlot(2), "Rifle");
}

TEST_F(PickupTest, OnlyThePlayerClaims) {
    ItemObject& pack = Find<ItemObjectJetPack>();
    GameObject& ball = GameObject::Create("Ball");
    ball.AddComponent<SphereCollider>().SetRadius(0.3f);
    ball.AddComponent<Rigidbody>();
    // Starts 3 m above the pack and falls through it, so the volume is met by a moving body with a
    // collider that is not the player.
    ball.transform().SetPosition(pack.transform().position() + Vector3{0, 3, 0});
    Frames(90);  // dropped through the volume
    EXPECT_TRUE(Shown(pack));
}

TEST_F(PickupTest, QueryPickupsListsClaimedOnesAsHidden) {
    ItemObject& pack = Find<ItemObjectJetPack>();
    WalkInto(pack);
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("pickups", {}, out), "");
    int weapons = 0, locked = 0, hidden = 0;
    // Each comparison adds 0 or 1. The one hidden entry is the jet pack just claimed, which shows
    // that the query lists it instead of dropping it.
    for (const auto& item : out["pickups"]) {
        weapons += item["kind"] == "Weapon";
        locked += item["locked"] == true;
        hidden += item["shown"] == false;
    }
    EXPECT_EQ(weapons, 2) << "a shotgun and a locked rocket launcher";
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(hidden, 1);
}
