// The shipped player's hands on the first map: switching, firing, reloading, aiming, death and
// respawn, driven as the controls and the animation events would drive them.
#include "tests/game/player/PlayerFixture.h"

#include <set>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/characters/AnimControl.h"
#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/ui/WeaponSlotUI.h"
#include "game/motion/FeelPreset.h"
#include "game/motion/ItemOffsetData.h"
#include "game/motion/OffsetMotion.h"
#include "game/weapons/Casing.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/ItemDataManager.h"
#include "game/weapons/Scope.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Phase = InputActionPhase;

namespace {

// The inventory order of the shipped rig: the gravity and portal guns sit at 3 and 4.
constexpr int PISTOL = 0, RIFLE = 1, SHOTGUN = 2, GRAVITY_GUN = 3, SMG = 5, SNIPER = 6, ROCKET_LAUNCHER = 7;

// Drives the shipped player through the calls the controls make and lets frames run in between,
// since holsters, reloads and throws end by animation over time. Tests start with the pistol in
// hand and full, at 12 rounds loaded and 48 spare, and the counts expected below follow from that.
struct HandsTest : PlayerFixture {
    void SetUp() override {
        Load();
        Switch(PISTOL);  // the gravity gun comes out first
    }

    // Needs a weapon in hand, as it dereferences the pointer; held() is the one that copes with
    // none.
    Weapon& weapon() { return *player().equippedWeapon; }
    Weapon& carried(int index) { return *player().inventory->GetWeapon(index); }
    std::string held() { return player().equippedWeapon ? player().equippedWeapon->weaponData->title : "none"; }
    Animator& arms() { return *player().CharacterAnimator(); }
    // Looks at the current and the next state of the actions layer, because during a crossfade the
    // state just asked for is still the next one.
    bool armsPlay(const char* state) {
        const int layer = player().animationController->layerActions;
        return arms().GetCurrentAnimatorStateInfo(layer).IsName(state) || arms().GetNextAnimatorStateInfo(layer).IsName(state);
    }
    // Adding half a frame rounds to the nearest count, so 0.6 s at 60 frames per second gives 36
    // frames even if the division lands just below it.
    void Seconds(float s) { Frames(static_cast<int>(s / DT + 0.5f)); }
    // Switches and waits for the weapon to be in hand.
    void Switch(int index) {
        // One second is enough for the holster and the unholster. A failed assertion here leaves
        // only this helper, so outside SetUp the calling test goes on with the wrong weapon.
        player().Equip(index);
        Seconds(1);
        ASSERT_EQ(player().inventory->EquippedIndex(), index);
    }
    // A real press arrives as two phases in a row. Both are sent in the same frame, and a
    // single-shot weapon must still fire once.
    void Press() {
        player().Fire(Phase::Started);
        player().Fire(Phase::Performed);
    }
    void Release() { player().Fire(Phase::Canceled); }
    // Returns the rounds actually used, not the presses made, so 0 means that the shots were
    // refused. The 0.6 s after each press outlasts the pistol's 0.2 s interval, and a single press
    // therefore never blocks the next one.
    int Shoot(int presses) {
        const int before = weapon().CurrentAmmunition();
        for (int i = 0; i < presses; ++i) {
            Press();
            Release();
            Seconds(0.6f);
        }
        return before - weapon().CurrentAmmunition();
    }
    // Reads one whole-number field of the player query. A field of another type would make the
    // JSON library throw.
    int Query(const char* field) {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("player", {}, out), "");
        return out[field].get<int>();
    }
};

TEST_F(HandsTest, TheFirstSlotsWeaponComesOutByTheStartingHolsterAndTheBarShowsEachSlot) {
    EXPECT_EQ(held(), "Pistol");
    EXPECT_FALSE(player().holstering);
    EXPECT_TRUE(weapon().gameObject().activeSelf());
    EXPECT_FALSE(carried(RIFLE).gameObject().activeSelf());
    EXPECT_EQ(arms().runtimeAnimatorController(), weapon().characterAnimController) << "the pistol's arms";
    // The bar puts the gravity gun first, so the pistol has inventory index 0 but slot 1.
    EXPECT_EQ(player().EquippedSlot(), 1) << "after the gravity gun";

    std::vector<Orvan::Kel::UI::WeaponSlotUI*> buttons;
    // The cast gives null for a slot without a button, which is how the slots beyond the first
    // page show up below.
    for (const WeaponSlot& slot : player().weaponSlots)
        buttons.push_back(dynamic_cast<Orvan::Kel::UI::WeaponSlotUI*>(slot.slotUI.get()));
    // Twelve slots share five buttons, so slots 0 to 4 have one and slots 5 to 11 have none yet.
    ASSERT_EQ(buttons.size(), 12u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i < 5) ASSERT_NE(buttons[i], nullptr) << "the first page";
        else EXPECT_EQ(buttons[i], nullptr) << "on the next page";
    }
    EXPECT_EQ(buttons[1]->ammoText->text, "12");
    EXPECT_EQ(buttons[2]->ammoText->text, "30");
    EXPECT_EQ(buttons[0]->icon->sprite->name(), "Icon Gravity Gun");
    EXPECT_EQ(buttons[1]->icon->sprite->name(), "Icon Pistol");
    EXPECT_EQ(buttons[1]->bg->sprite, buttons[1]->activeSprite) << "the weapon in hand is marked";
    Shoot(2);
    EXPECT_EQ(buttons[1]->ammoText->text, "10") << "each shot updates the button";
}

TEST_F(HandsTest, SwitchingHolstersThenUnholstersAndIgnoresRequestsMeanwhile) {
    player().Equip(RIFLE);
    EXPECT_TRUE(player().holstering);
    EXPECT_TRUE(arms().GetBool("Holstered"));
    Frames(2);
    // Had either request been queued instead of dropped, the shotgun or the pistol would be in
    // hand a second later, not the rifle.
    player().Equip(SHOTGUN);  // refused: a switch is under way
    player().Equip(PISTOL);
    EXPECT_EQ(held(), "Pistol") << "the old weapon stays in hand until the holster ends";
    Seconds(1);
    EXPECT_EQ(held(), "Rifle");
    EXPECT_FALSE(player().holstering);
    EXPECT_FALSE(player().holstered);
    EXPECT_FALSE(carried(PISTOL).gameObject().activeSelf());
    EXPECT_EQ(player().EquippedSlot(), 2);

    // The weapon already in hand, an index below the range and the first one past its end: none of
    // them may start a holster, which would put the weapon away for nothing.
    for (int ignored : {RIFLE, -1, player().inventory->Count()}) {
        player().Equip(ignored);
        EXPECT_FALSE(player().holstering) << ignored;
    }
}

TEST_F(HandsTest, AGunKeepsItsMagazineAcrossSwitchesAndTheSlotBarSwitchesByTap) {
    Shoot(3);
    EXPECT_EQ(weapon().CurrentAmmunition(), 9);
    // The widget names count from 1, so the fourth button shows slot 3: the shotgun, after the
    // gravity gun, the pistol and the rifle.
    EXPECT_EQ(AutomationCommands::Run("tap-widget", {"Weapon Slot 4"}), "");
    Seconds(1);
    EXPECT_EQ(held(), "Shotgun");
    EXPECT_EQ(AutomationCommands::Run("tap-widget", {"Weapon Slot 4"}), "");
    Frames(1);
    EXPECT_FALSE(player().holstering) << "tapping the weapon in hand does nothing";
    Switch(PISTOL);
    // Three of 12 rounds were fired before the switch; 12 here would mean that taking the weapon
    // out had refilled it.
    EXPECT_EQ(weapon().CurrentAmmunition(), 9);
}

// Eight slots on five buttons: the page button turns to the rest and back, a key brings the page
// of the weapon it takes out, and turning a page refills nothing.
TEST_F(HandsTest, TheSlotBarPagesThroughMoreSlotsThanButtonsWithoutRefillingThem) {
    auto* bar = FindObjectOfType<Orvan::Kel::UI::WeaponSlotBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->pageButton && bar->pageButton->activeSelf()) << "more slots than buttons";
    // Gives the title on a button, or "hidden" if the button is inactive or has no slot or weapon.
    // The tests compare titles, so a stale slot left on a button shows as a wrong name.
    auto shown = [&](size_t button) {
        const auto* ui = bar->buttons[button].get();
        return ui->gameObject().activeSelf() && ui->weaponSlot && ui->weaponSlot->weapon
                   ? ui->weaponSlot->weapon->weaponData->title
                   : std::string("hidden");
    };
    auto tap = [&](const char* widget) {
        EXPECT_EQ(AutomationCommands::Run("tap-widget", {widget}), "");
        // Two frames let the tap reach the widget and the bar redraw before anything is read.
        Frames(2);
    };
    // Leaves the pistol at 10 of 12, so a refill caused by turning the pages would show when its
    // page returns.
    Shoot(2);
    tap("Weapon Page");
    // With five buttons the second page begins at slot 5, and button i shows slot 5 + i.
    EXPECT_EQ(bar->FirstShown(), 5);
    EXPECT_EQ(shown(0), "Sniper Rifle");
    EXPECT_EQ(shown(1), "Rocket Launcher");
    EXPECT_EQ(shown(2), "Electric Gun");
    EXPECT_EQ(shown(4), "Machete");
    EXPECT_EQ(bar->buttons[1]->ammoText->text, "1");
    tap("Weapon Slot 1");
    Seconds(1);
    EXPECT_EQ(held(), "Sniper Rifle");
    EXPECT_EQ(bar->buttons[0]->bg->sprite, bar->buttons[0]->activeSprite) << "marked on its page";

    tap("Weapon Page");
    EXPECT_EQ(bar->FirstShown(), 10);
    EXPECT_EQ(shown(0), "Light Saber");
    EXPECT_EQ(shown(1), "Portal Gun");
    // The last page begins at slot 10 and only slots 10 and 11 are left, so the third button has
    // nothing to show.
    EXPECT_EQ(shown(2), "hidden");
    tap("Weapon Page");
    EXPECT_EQ(bar->FirstShown(), 0) << "past the last page: back to the first";
    EXPECT_EQ(shown(1), "Pistol");
    EXPECT_EQ(bar->buttons[1]->ammoText->text, "10") << "the shots fired stay fired";
    EXPECT_EQ(carried(PISTOL).CurrentAmmunition(), 10);

    // Keys follow the inventory, where the launcher has index 7 and so key 8. On the bar it is
    // slot 6, which is button 1 of the page beginning at 5.
    Key(KeyCode::Alpha8, true);  // the rocket launcher, after the gravity and portal guns' keys
    Frames(1);
    Key(KeyCode::Alpha8, false);
    Seconds(1);
    EXPECT_EQ(held(), "Rocket Launcher");
    EXPECT_EQ(bar->FirstShown(), 5) << "its page comes up";
    EXPECT_EQ(bar->buttons[1]->bg->sprite, bar->buttons[1]->activeSprite);
}

TEST_F(HandsTest, ASingleShotWeaponFiresOncePerPressPacedByItsFireRate) {
    Press();
    EXPECT_EQ(weapon().CurrentAmmunition(), 11);
    Seconds(1);
    EXPECT_EQ(weapon().CurrentAmmunition(), 11) << "holding does not fire a single-shot weapon again";
    Release();
    // Fire rate 5: a press 0.2 s or less after the last shot does nothing.
    Press();
    Release();
    // Eleven frames are about 0.18 s, still inside the 0.2 s interval, so the next press is lost
    // and the count stays at 10.
    Frames(11);
    Press();
    Release();
    EXPECT_EQ(weapon().CurrentAmmunition(), 10);
    // Two more frames make 13, about 0.22 s since the last shot. The refused press must not have
    // restarted the interval, or this one would fail too.
    Frames(2);
    Press();
    Release();
    EXPECT_EQ(weapon().CurrentAmmunition(), 9);
    EXPECT_TRUE(player().isReady) << "a loud shot wakes the bots";
}

TEST_F(HandsTest, AnAutomaticWeaponFiresWhileHeldAtItsFireRate) {
    Switch(RIFLE);
    const int before = weapon().CurrentAmmunition();
    // Attack is the single-shot path; an automatic weapon fires from the held button as frames
    // run. If both paths fired, a press would cost two rounds.
    player().Attack();
    EXPECT_EQ(weapon().CurrentAmmunition(), before) << "an automatic weapon never fires from Attack";
    Press();
    Seconds(1);
    Release();
    // Fire rate 10 at 60 frames per second: every 6th or 7th frame.
    const int shots = before - weapon().CurrentAmmunition();
    // A shot every 6 frames from the first gives 10 in 60 frames, and one every 7 gives 9, so
    // either count is right.
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 10);
    EXPECT_EQ(player().shotsFired, 0) << "cleared on release";
    Seconds(1);
    EXPECT_EQ(before - weapon().CurrentAmmunition(), shots) << "none after the release";
}

TEST_F(HandsTest, AReloadRefillsFromTheReserveAndPicksItsState) {
    Shoot(2);
    player().Reload();
    EXPECT_TRUE(player().reloading);
    Frames(1);
    EXPECT_TRUE(armsPlay("Reload")) << "rounds still loaded";
    // The refused shot also lets 0.6 s of the reload pass, which counts toward its end.
    EXPECT_EQ(Shoot(1), 0) << "no shot while reloading";
    Seconds(2);
    EXPECT_FALSE(player().reloading);
    EXPECT_EQ(weapon().CurrentAmmunition(), 12);
    // The reload takes only the two missing rounds, so 48 spare become 46.
    EXPECT_EQ(weapon().AmmounitionRemaining(), 46);

    player().Reload();
    EXPECT_FALSE(player().reloading) << "a full magazine does not reload";
    // The empty magazine is set directly, as it is the loaded count that chooses between the two
    // reload states.
    weapon().ammunitionCurrent = 0;
    player().Reload();
    Frames(1);
    EXPECT_TRUE(armsPlay("Reload Empty"));
    Seconds(2);
    EXPECT_EQ(weapon().CurrentAmmunition(), 12);

    weapon().ammunitionCurrent = 3;
    weapon().remainingAmmunition = 0;
    player().Reload();
    EXPECT_FALSE(player().reloading) << "no spare rounds, no reload";
    // With three rounds loaded and none spare, the refused reload must not leave the gun blocked:
    // it still fires.
    EXPECT_EQ(Shoot(1), 1);
}

TEST_F(HandsTest, ARoundByRoundReloadInsertsUntilTheMagazineOrTheReserveRunsOut) {
    Switch(SHOTGUN);
    Shoot(4);
    // A full shotgun holds 6, so four shots leave 2 and the reload has four rounds to insert.
    ASSERT_EQ(weapon().CurrentAmmunition(), 2);
    player().Reload();
    Frames(1);
    EXPECT_TRUE(armsPlay("Reload Open"));
    Seconds(0.6f);
    EXPECT_TRUE(player().reloading);
    // At 0.6 s the count must lie strictly between 2 and 6, which shows that rounds go in one at a
    // time and not all at the end.
    EXPECT_GT(weapon().CurrentAmmunition(), 2) << "a round per insert";
    EXPECT_LT(weapon().CurrentAmmunition(), 6);
    Seconds(3);
    EXPECT_FALSE(player().reloading) << "closed once full";
    EXPECT_EQ(weapon().CurrentAmmunition(), 6);
    // Four inserts took four rounds from the reserve, which held 18 before.
    EXPECT_EQ(weapon().AmmounitionRemaining(), 14);

    // Two spare rounds for a magazine missing four: the reload closes after two inserts.
    Shoot(4);
    weapon().remainingAmmunition = 2;
    player().Reload();
    Seconds(3);
    EXPECT_FALSE(player().reloading) << "an empty reserve ends the sequence";
    // Two rounds left plus the two spare make 4 of 6. The sequence has to end on the empty
    // reserve, since the magazine never fills.
    EXPECT_EQ(weapon().CurrentAmmunition(), 4);
    EXPECT_EQ(weapon().AmmounitionRemaining(), 0);
    EXPECT_EQ(Shoot(1), 1);
}

TEST_F(HandsTest, AimingNarrowsTheViewAndIsRefusedWhileSwitching) {
    VirtualCamera& view = *CameraController::instance->VirtualCameraOf(CamType::FPS);
    Camera& weaponCamera = *CameraController::instance->cameraDepth;
    EXPECT_NEAR(view.fieldOfView, player().fieldOfView, 0.01f);
    player().TryAim(Phase::Started);
    Seconds(2);
    EXPECT_TRUE(player().aiming);
    EXPECT_NEAR(view.fieldOfView, player().fieldOfView * 0.9f, 0.2f) << "a weapon without a scope aims at 0.9";
    // Without a scope just the world camera narrows; the weapon camera keeps its own field of
    // view, so the weapon does not grow on the screen.
    EXPECT_NEAR(weaponCamera.fieldOfView, player().fieldOfViewWeapon, 0.01f);
    EXPECT_FLOAT_EQ(player().LookMultiplier(), 1) << "no scope, no slower look";
    // The aim control is still held here, so it is the switch, not a release, that must end the
    // aiming.
    player().Equip(RIFLE);
    Frames(1);
    EXPECT_FALSE(player().aiming) << "no aiming while the weapon is put away";
    player().TryAim(Phase::Canceled);
    Seconds(2);
    EXPECT_NEAR(view.fieldOfView, player().fieldOfView, 0.2f);

    player().holdToAim = false;
    // In toggle mode the Performed phase flips the aim. If Started flipped it as well, one press
    // would turn it on and straight off again.
    player().TryAim(Phase::Started);
    player().TryAim(Phase::Performed);
    Frames(1);
    EXPECT_TRUE(player().aiming) << "a press toggles aiming on";
    player().TryAim(Phase::Canceled);
    Frames(1);
    EXPECT_TRUE(player().aiming) << "and a release keeps it";
    player().TryAim(Phase::Performed);
    Frames(1);
    EXPECT_FALSE(player().aiming);
}

TEST_F(HandsTest, TheSniperScopeZoomsShowsItsReticleOnlyWhileAimedAndSlowsTheLook) {
    VirtualCamera& view = *CameraController::instance->VirtualCameraOf(CamType::FPS);
    Camera& weaponCamera = *CameraController::instance->cameraDepth;
    Switch(SNIPER);
    // The cast is unchecked and relies on the sniper rifle being a Gun with a scope.
    const Scope& scope = *static_cast<Gun&>(weapon()).scope;
    ASSERT_TRUE(scope.HasLensSlot());
    // Reads the first material anew at each call, because aiming swaps the material on the
    // renderer; a pointer kept from before would miss the change.
    auto lens = [&] { return scope.meshRenderer->sharedMaterials()[0]; };
    EXPECT_EQ(lens(), scope.materialHidden) << "covered from the hip";
    player().TryAim(Phase::Started);
    Seconds(2);
    EXPECT_EQ(lens(), scope.materialDefault);
    EXPECT_TRUE(lens()->mainTexture()) << "the reticle while aimed";
    // The scope's 0.35 scales three things: the world view, the weapon camera and the look speed.
    // The look slows as much as the view narrows, so a swipe moves the picture about as far as
    // before.
    EXPECT_NEAR(view.fieldOfView, player().fieldOfView * 0.35f, 0.2f);
    EXPECT_NEAR(weaponCamera.fieldOfView, player().fieldOfViewWeapon * 0.35f, 0.2f);
    EXPECT_FLOAT_EQ(player().LookMultiplier(), 0.35f);
    player().TryAim(Phase::Canceled);
    Seconds(2);
    EXPECT_EQ(lens(), scope.materialHidden);
    EXPECT_NEAR(view.fieldOfView, player().fieldOfView, 0.2f);
}

// Every gun of the loadout has its flash, its cases (the launcher none), its hold and a feel of
// its own; in hand, the hold moves the weapon to its offset and the shot throws a case.
TEST_F(HandsTest, EachGunIsFittedHeldAndFeltItsOwnWay) {
    // One row per gun with its inventory index; a null case template marks the gun that throws no
    // cases.
    struct Case {
        int index;
        const char* title;
        const char* caseTemplate;
    };
    const Case cases[] = {{PISTOL, "Pistol", "Pistol Case"},        {RIFLE, "Rifle", "Rifle Case"},
                          {SHOTGUN, "Shotgun", "Shell Case"},       {SMG, "Submachine Gun", "Pistol Case"},
                          {SNIPER, "Sniper Rifle", "Rifle Case"},   {ROCKET_LAUNCHER, "Rocket Launcher", nullptr}};
    auto* socket = FindObjectOfType<OffsetMotion>();
    ASSERT_NE(socket, nullptr) << "the weapon socket's hold";
    std::set<const Motions::FeelPreset*> feels;
    for (const Case& c : cases) {
        auto& gun = static_cast<Gun&>(carried(c.index));
        // Guards the index constants: if the rig's order changed, the test stops here instead of
        // checking one gun against another's row. The cast above relies on each row being a Gun.
        ASSERT_EQ(gun.weaponData->title, c.title);
        EXPECT_TRUE(gun.muzzleEffect) << c.title;
        EXPECT_EQ(gun.casePref.get(), c.caseTemplate ? Template::Find(c.caseTemplate) : nullptr) << c.title;
        // A gun has an ejection socket exactly when it has a case to throw, so the launcher must
        // have neither.
        EXPECT_EQ(bool(gun.socketEjection), c.caseTemplate != nullptr) << c.title;
        const auto* hold = gun.GetComponent<ItemDataManager>();
        ASSERT_TRUE(hold && hold->itemOffsetData && hold->feelPreset) << c.title;
        feels.insert(hold->feelPreset);

        Switch(c.index);
        Seconds(0.5f);
        // The expected rest is the sum of two sources, the item's standing location and the offset
        // in its feel; the spring's end must match that sum, not either part alone.
        const Vector3 rest = hold->itemOffsetData->standingLocation + hold->feelPreset->itemFeel.standing.offset.offsetLocation;
        EXPECT_LT((socket->springLocation.end - rest).magnitude(), 1e-4f) << c.title;
        if (!c.caseTemplate) continue;
        const int before = Casing::PooledCount();
        int flying = 0;
        Press();
        // The button is held for three frames because an automatic gun fires only as frames run,
        // while the single-shot ones fire on the press itself.
        Frames(3);
        Release();
        EXPECT_LT(gun.CurrentAmmunition(), gun.AmmunitionTotal()) << c.title;
        // Waits long enough for a case to leave the gun but counts before it lies still, since a
        // resting case no longer counts as flying.
        Seconds(0.3f);
        std::vector<Casing*> all;
        FindObjectsOfType(all);
        for (const Casing* casing : all) flying += casing->IsResting() ? 0 : 1;
        EXPECT_GE(flying, 1) << c.title << " threw no case (" << before << " pooled)";
    }
    // The set keeps distinct pointers, so two guns sharing a preset would leave it with fewer than
    // six.
    EXPECT_EQ(feels.size(), std::size(cases)) << "no two guns share a feel";

    Switch(RIFLE);
    // Sprinting needs both forward and shift; the spring's end must then move from the standing
    // hold to the running one.
    Key(KeyCode::W, true);
    Key(KeyCode::LeftShift, true);
    Seconds(1);
    const auto& rifleHold = *carried(RIFLE).GetComponent<ItemDataManager>()->itemOffsetData;
    EXPECT_LT((socket->springLocation.end - rifleHold.runningLocation).magnitude(), 1e-4f) << "sprinting: the running hold";
    Key(KeyCode::W, false);
    Key(KeyCode::LeftShift, false);

    Switch(ROCKET_LAUNCHER);
    // Coming straight from the launcher matters: the gravity gun has no hold, so an offset left
    // over from the launcher would show as a spring end away from zero.
    Switch(GRAVITY_GUN);
    Seconds(0.5f);
    EXPECT_LT(socket->springLocation.end.magnitude(), 1e-4f) << "a weapon without a hold rests, not on the launcher's";
}

// Death hides the arms, whose animator restarts on showing: the reload's end never comes, so
// respawning lowers the flags itself.
TEST_F(HandsTest, DyingMidReloadThenRespawningLeavesThePlayerAbleToFireReloadAndSwitch) {
    Shoot(3);
    player().Reload();
    Frames(10);
    ASSERT_TRUE(player().reloading);
    const Vector3 spawn = player().spawnPos;
    // Moves the player away from the spawn point first, or the position checks after the respawn
    // would pass without any move.
    player().transform().SetPosition(spawn + Vector3{5, 0, 5});
    EXPECT_EQ(AutomationCommands::Run("damage", {"Player", "1000"}), "");
    Frames(1);
    EXPECT_TRUE(player().IsDead());
    EXPECT_TRUE(player().deadAnim->activeSelf()) << "the death view";
    EXPECT_FALSE(arms().gameObject().activeSelf());
    EXPECT_EQ(CameraController::instance->VirtualCameraOf(CamType::FPS)->follow.get(), player().deadFollow.get());
    // A press while dead must leave nothing behind, such as a held trigger, that would disturb the
    // respawned player.
    Press();
    Release();
    // Two seconds would have finished the reload had the arms stayed visible, so a flag still up
    // at the respawn could no longer be lowered by the animation.
    Seconds(2);

    EXPECT_EQ(AutomationCommands::Run("respawn", {}), "");
    Seconds(1);
    EXPECT_EQ(Query("hp"), 100);
    EXPECT_NEAR(position().x, spawn.x, 0.1f);
    EXPECT_NEAR(position().z, spawn.z, 0.1f);
    EXPECT_FALSE(player().reloading);
    EXPECT_FALSE(player().isReady);
    EXPECT_FALSE(player().deadAnim->activeSelf());
    EXPECT_EQ(held(), "Gravity Gun") << "the first slot again";
    Switch(PISTOL);
    // The pistol died with 9 rounds and an unfinished reload, so 12 shows that the respawn itself
    // filled it.
    EXPECT_EQ(weapon().CurrentAmmunition(), 12) << "every gun full again";
    // This shot proves that firing works again and also makes room in the magazine, as a full one
    // would refuse the reload that follows.
    EXPECT_EQ(Shoot(1), 1);
    player().Reload();
    EXPECT_TRUE(player().reloading);
    Seconds(2);
    // The last switch shows that no holster flag survived either: the helper fails if the rifle is
    // not in hand.
    Switch(RIFLE);
}

TEST_F(HandsTest, HidingOrSwitchingMidActionLowersItsFlagAndAHiddenSwitchResumes) {
    // One round is fired so that the reload is accepted; a full magazine would refuse it and the
    // flag would never go up.
    Shoot(1);
    player().Reload();
    player().Teleport(position() + Vector3{1, 0, 0});
    EXPECT_FALSE(player().reloading) << "teleporting restarts the animator";
    EXPECT_EQ(Shoot(1), 1);

    player().Inspect();
    player().Equip(RIFLE);
    Frames(3);
    // Three frames into the switch the arms are hidden, so the holster animation cannot reach its
    // end. Showing them again has to pick the switch up, or the pistol would stay in hand for
    // good.
    player().Hide();
    player().Show();
    EXPECT_FALSE(player().inspecting);
    Seconds(1);
    EXPECT_EQ(held(), "Rifle") << "the switch the hiding cut short";

    player().Reload();  // the rifle is full: nothing
    // This only succeeds if the refused reload just above left no flag up; it also empties one
    // place for the reload the switch will cut short.
    Shoot(1);
    player().Reload();
    Frames(5);
    Switch(SHOTGUN);
    EXPECT_FALSE(player().reloading) << "the shotgun's arms never end the rifle's reload";
    // The flag alone is not enough: the shot shows that the new weapon is not blocked by the
    // reload of the old one.
    EXPECT_EQ(Shoot(1), 1);
}

TEST_F(HandsTest, OneThrowReleasesOneGrenadeThoughBothArmsPlayIt) {
    ProjectilePooling& pool = *ProjectilePooling::instance;
    pool.temps[0] = pool.temps[1];  // a stand-in round while the grenade itself is missing
    player().TryThrowGrenade();
    EXPECT_TRUE(player().throwingGrenade);
    // A second throw and a reload are both tried while the first throw runs, and neither may take
    // effect.
    player().TryThrowGrenade();
    player().Reload();
    EXPECT_FALSE(player().reloading) << "no reload during a throw";
    Seconds(1.5f);
    EXPECT_FALSE(player().throwingGrenade);
    // Exactly one: a count of 2 would mean that both arms' release events had counted or that the
    // second request had been kept.
    EXPECT_EQ(player().grenadesThrown, 1);
    player().TryThrowGrenade();
    Seconds(1.5f);
    // A further throw after the first has ended must work, so the guard against double releases
    // has to be reset each time.
    EXPECT_EQ(player().grenadesThrown, 2);
}

TEST_F(HandsTest, TheArmsShowThePlayersStateAndTheHandsHoldTheGrips) {
    Animator& animator = arms();
    // A finger goes down on the left of the screen and moves 80 up, which works the move stick
    // straight forward; Horizontal must therefore stay near 0.
    Down(1, {300, 120});
    Frames(1);
    Move(1, Vector2{300, 200});
    Frames(9);  // 0.15 s: the damping time
    // After one damping time the value must be on its way but not there: below 0.4 it lags too
    // much, and at 0.8 or more it is hardly damped.
    EXPECT_GT(animator.GetFloat("Vertical"), 0.4f);
    EXPECT_LT(animator.GetFloat("Vertical"), 0.8f);
    EXPECT_NEAR(animator.GetFloat("Horizontal"), 0, 0.01f);
    EXPECT_TRUE(animator.GetBool("Running"));
    Up(1);
    // Lets the walk die away so that the arms are at rest when the hand is measured.
    Frames(60);

    const Transform* hand = player().inventory->transform().parent()->Find("Arm R/Shoulder/Elbow/Hand");
    const Transform* grip = weapon().transform().Find("Grip R");
    ASSERT_TRUE(hand && grip);
    // Both are world positions, so this checks the result of the IK and not the bone's place in
    // its parent.
    EXPECT_LT((hand->position() - grip->position()).magnitude(), 0.01f) << "the right hand on the grip";

    // Damage goes straight to the entity, without the automation command, so the death view must
    // follow from the entity's death alone.
    player().entity->GetDmg(1000, nullptr);
    Frames(1);
    EXPECT_TRUE(player().IsDead());
    EXPECT_FALSE(animator.gameObject().activeSelf()) << "the arms give way to the death view";
}

TEST_F(HandsTest, ALookBumpsTurningWhichDecaysAndAJumpStopsTheLocomotionRate) {
    Animator& animator = arms();
    Seconds(1);
    EXPECT_NEAR(animator.GetFloat("Play Rate Locomotion"), 1, 0.01f) << "on the ground";
    // Writes the look straight into the input record for a single frame and then clears it, so
    // that what the animator shows afterwards is the damped answer to one pulse.
    playerInput().inputData.axisLook = {6, 0};
    Frames(1);
    playerInput().inputData.axisLook = {};
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // The damped value rises for some frames after the input has gone, so the highest of 30
        // frames is taken rather than the first.
        peak = std::max(peak, animator.GetFloat("Turning"));
    }
    EXPECT_GT(peak, 0.05f) << "one frame's look is a bump";
    Seconds(1);
    // Compared with the measured peak, not a fixed number, so the check is about the decay and
    // holds if the look's strength is tuned.
    EXPECT_LT(animator.GetFloat("Turning"), peak * 0.1f) << "that dies away";

    Down(3, {1170, 110});  // JUMP
    // At 0.4 s the player is still in the air and the rate, which was about 1 on the ground, has
    // had time to fall below 0.3.
    Seconds(0.4f);
    EXPECT_LT(animator.GetFloat("Play Rate Locomotion"), 0.3f) << "airborne";
    Up(3);
}

// The query is what automation sees of the hands, so its field names and value types are part of
// the check. The values are those of the untouched pistol that SetUp leaves in hand.
TEST_F(HandsTest, QueryPlayerShowsTheHands) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("player", {}, out), "");
    EXPECT_EQ(out["weapon"], "Pistol");
    EXPECT_EQ(out["fireMode"], "Single");
    EXPECT_EQ(out["loaded"], 12);
    EXPECT_EQ(out["spare"], 48);
    EXPECT_EQ(out["reloading"], false);
    EXPECT_EQ(out["holstering"], false);
    EXPECT_EQ(out["aiming"], false);
}

}  // namespace
