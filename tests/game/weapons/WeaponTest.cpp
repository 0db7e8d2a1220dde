// The weapon base, the inventory, the weapon bar's slots and the plain gun's rounds, on weapons
// built in the test.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/WeaponSlotUI.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Gun.h"
#include "game/weapons/WeaponSlot.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Orvan::Kel::Monet::GunData;
using Orvan::Kel::Monet::WeaponData;

namespace {

struct WeaponTest : ::testing::Test {
    Engine engine;
    GunData gunData;  // 30 a magazine, 3 magazines

    // A weapon on its own object under `parent`, with its record set before it wakes.
    template <class W = Weapon>
    W& Make(const WeaponData& data, Transform* parent = nullptr, int mechIndex = 0) {
        // The callback fills this in while Instantiate runs, so it is set by the time the
        // reference is returned. Only the record's address is kept, so the record has to stay
        // alive as long as the weapon reads it.
        W* made = nullptr;
        Template("Weapon", [&](GameObject& root) {
            made = &root.AddComponent<W>();
            made->weaponData = &data;
            made->currentMechIndex = mechIndex;
        }).Instantiate(parent);
        return *made;
    }
};

TEST_F(WeaponTest, TheFireModeIsTheRecordsAtTheIndexAndAnIndexOutsideItFallsBackToTheFirst) {
    struct Case {
        std::vector<GunMech> modes;
        int index;
        GunMech expected;
        bool warned;
    };
    // Index 5 in a list of two and index -1 both land on entry 0 with one warning; an empty list
    // has no entry 0, so it yields Single and warns as well.
    const Case cases[] = {
        {{GunMech::Single, GunMech::Auto}, 0, GunMech::Single, false},
        {{GunMech::Single, GunMech::Auto}, 1, GunMech::Auto, false},
        {{GunMech::Auto, GunMech::Single}, 5, GunMech::Auto, true},
        {{GunMech::Auto}, -1, GunMech::Auto, true},
        {{}, 0, GunMech::Single, true},
    };
    for (const Case& c : cases) {
        WeaponData data;
        data.mechList = c.modes;
        // Started before the weapon is made, so a warning counts whether it comes on waking or on
        // reading the mode.
        LogCapture log;
        const Weapon& weapon = Make(data, nullptr, c.index);
        EXPECT_EQ(weapon.CurrentMech(), c.expected) << c.index;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1u : 0u) << c.index;
        if (c.warned) {
            // The fallback is written back to the index, not just returned.
            EXPECT_EQ(weapon.currentMechIndex, 0);
        }
    }
}

TEST_F(WeaponTest, TheInventoryGathersItsWeaponsPutsThemAwayAndEquipsOneAtATime) {
    GameObject& holder = GameObject::Create("Weapons");
    auto& inventory = holder.AddComponent<Inventory>();
    Gun& first = Make<Gun>(gunData, &holder.transform());
    Gun& second = Make<Gun>(gunData, &holder.transform());
    second.gameObject().SetActive(false);
    inventory.Init();
    ASSERT_EQ(inventory.Count(), 2) << "inactive ones too";
    EXPECT_EQ(inventory.GetWeapon(1), &second);
    EXPECT_EQ(inventory.GetWeapon(2), nullptr);
    EXPECT_EQ(inventory.GetIndex(&second), 1);
    // Both guns share this record, so a lookup by record gives the first of them.
    EXPECT_EQ(inventory.GetIndex(&gunData), 0);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(inventory.EquippedIndex(), -1);

    std::vector<bool> activeWhenAnnounced;
    // Notes whether the weapon was active at the moment of the announcement; a check after Equip
    // returns could not show the order.
    inventory.onWeaponChange.Add([&](Weapon* weapon) { activeWhenAnnounced.push_back(weapon->gameObject().activeSelf()); });
    first.RefreshAmmo();
    first.ammunitionCurrent = 7;
    // Going 0, 1, 0 makes each call a real change, and the last one shows that equipping gun 1 had
    // put gun 0 away again.
    inventory.Equip(0);
    inventory.Equip(1);
    inventory.Equip(0);
    EXPECT_EQ(activeWhenAnnounced, (std::vector<bool>{false, false, false})) << "announced before it is taken out";
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(first.CurrentAmmunition(), 7) << "an equip is no refill";
    // The held weapon cannot be changed to, the other one can, and 2 is past the end of a
    // two-weapon inventory.
    EXPECT_FALSE(inventory.CanChange(0));
    EXPECT_TRUE(inventory.CanChange(1));
    EXPECT_FALSE(inventory.CanChange(2));
}

// The bar button that counts what it is told.
struct CountingButton : Component, WeaponSlotButton {
    int setUps = 0, changes = 0, last = -1;
    void SetUp(WeaponSlot&) override { ++setUps; }
    void OnAmmoChange(int value) override {
        ++changes;
        last = value;
    }
};

TEST_F(WeaponTest, ASlotRebindsItsButtonWithoutPilingCallbacksAndRefillsItsGun) {
    GameObject& holder = GameObject::Create("Weapons");
    auto& inventory = holder.AddComponent<Inventory>();
    Gun& gun = Make<Gun>(gunData, &holder.transform());
    Gun& other = Make<Gun>(gunData, &holder.transform());
    inventory.Init();
    auto& button = GameObject::Create("Button").AddComponent<CountingButton>();
    WeaponSlot slot{0, true};
    // Each set-up also refills the gun: three magazines of 30 are 90 rounds, 30 loaded and 60 in
    // reserve.
    for (int respawn = 0; respawn < 3; ++respawn) slot.SetUp(inventory, &button);
    EXPECT_EQ(button.setUps, 3);
    EXPECT_EQ(gun.CurrentAmmunition(), 30);
    EXPECT_EQ(gun.AmmounitionRemaining(), 60);
    // Clears anything the set-ups themselves reported, so that only the shot is counted.
    button.changes = 0;
    gun.Attack(1);
    EXPECT_EQ(button.changes, 1) << "one callback however often the slot was set up";
    EXPECT_EQ(button.last, 29);

    // No button is passed: the slot keeps the one from SetUp and moves it to the weapon at index
    // 1.
    slot.Replace(1, inventory);
    button.changes = 0;
    gun.Attack(1);
    EXPECT_EQ(button.changes, 0) << "the old weapon no longer talks to the button";
    other.Attack(1);
    EXPECT_EQ(button.last, 29);

    WeaponSlot missing{5};
    missing.SetUp(inventory, &button);
    EXPECT_EQ(missing.weapon.get(), nullptr) << "an index past the inventory binds nothing";
}

TEST_F(WeaponTest, APlainGunsReloadsKeepEveryRound) {
    Gun& gun = Make<Gun>(gunData);
    gun.RefreshAmmo();
    // Ten shots leave 20 loaded; the reload takes just the missing 10 from the reserve, 60 to 50.
    for (int i = 0; i < 10; ++i) gun.Attack(1);
    gun.FillAmmunition();
    EXPECT_EQ(gun.CurrentAmmunition(), 30);
    EXPECT_EQ(gun.AmmounitionRemaining(), 50);

    struct Case {
        int loaded, reserve, expectLoaded, expectReserve;
    };
    // An empty gun wants 30 but the reserve has 25, so it ends at 25 and 0; with 10 loaded it
    // wants 20, leaving 5.
    for (const Case& c : {Case{0, 25, 25, 0}, Case{10, 25, 30, 5}}) {
        gun.ammunitionCurrent = c.loaded;
        gun.remainingAmmunition = c.reserve;
        gun.FillAmmunition();
        EXPECT_EQ(gun.CurrentAmmunition(), c.expectLoaded) << c.loaded << " " << c.reserve;
        EXPECT_EQ(gun.AmmounitionRemaining(), c.expectReserve);
    }
    gun.ammunitionCurrent = 3;
    gun.remainingAmmunition = 1;
    gun.FillAmmunition(2);
    EXPECT_EQ(gun.CurrentAmmunition(), 4) << "an insert loads what the reserve has";
    EXPECT_EQ(gun.AmmounitionRemaining(), 0);
    gun.ClaimMag(1);
    EXPECT_EQ(gun.AmmounitionRemaining(), 30);
    // The reserve still holds the claimed 30, so the false below shows that HasAmmounition looks
    // at loaded rounds and not at the reserve.
    gun.ammunitionCurrent = 0;
    gun.Attack(1);
    EXPECT_EQ(gun.CurrentAmmunition(), 0) << "never below empty";
    EXPECT_FALSE(gun.HasAmmounition());
}

TEST_F(WeaponTest, TheBarButtonShowsLoadedRoundsAndNothingForAWeaponWithoutAmmunition) {
    GameObject& holder = GameObject::Create("Weapons");
    auto& inventory = holder.AddComponent<Inventory>();
    GunData endless = gunData;
    endless.infinitiAmmo = true;
    Make<Gun>(gunData, &holder.transform());
    Make<Gun>(endless, &holder.transform());
    inventory.Init();
    std::vector<WeaponSlot> slots{{0}, {1}};
    for (WeaponSlot& slot : slots) {
        GameObject& object = GameObject::Create("Slot");
        auto& button = object.AddComponent<Orvan::Kel::UI::WeaponSlotUI>();
        // The label has to be there before the slot is set up, since the set-up already writes the
        // first count to it.
        button.ammoText = &GameObject::Create("Ammo").AddComponent<Text>();
        slot.SetUp(inventory, &button);
    }
    // The slot knows its button only as the interface; casting to a reference throws if it is some
    // other kind of button.
    auto text = [&](const WeaponSlot& slot) { return dynamic_cast<Orvan::Kel::UI::WeaponSlotUI&>(*slot.slotUI).ammoText->text; };
    EXPECT_EQ(text(slots[0]), "30");
    EXPECT_EQ(text(slots[1]), "");
    slots[0].weapon->Attack(1);
    EXPECT_EQ(text(slots[0]), "29");
}

}  // namespace
