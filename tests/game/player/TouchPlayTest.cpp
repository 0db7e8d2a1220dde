// Touch play as a phone player plays it, on the shipped first map: every control is pressed where
// `query ui` shows it, through the platform's touch events, while other fingers hold the stick,
// look, aim, jump or hold another button, pressed in either order.
#include "tests/game/player/PlayerFixture.h"

#include <functional>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/ui/UIAutomation.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/characters/Entity.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Interactable.h"
#include "game/player/JoyStick.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/vehicles/InteractorMotorbike.h"
#include "game/vehicles/InteractorTank.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankGun.h"
#include "game/vehicles/TankTurretController.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunData.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

constexpr int PISTOL = 0, RIFLE = 1, GRAVITY_GUN = 3, PORTAL_GUN = 4;  // places in the shipped rig's inventory
constexpr int STICK_FINGER = 1, LOOK_FINGER = 2, OTHER_FINGER = 3, CONTROL_FINGER = 4;

// What the other fingers do while a control is pressed.
enum class Other { None, Stick, Look, Aim, Jump, Button, Brake, Gas };

const char* Name(Other other) {
    constexpr const char* NAMES[] = {"no other finger", "the stick held", "a look drag", "AIM held", "JUMP held",
                                     "? held", "BRAKE held", "GAS held"};
    return NAMES[static_cast<int>(other)];
}

struct TouchPlayTest : PlayerFixture {
    std::function<int()> level;  // what a press of the control under test raises
    int rises = 0;
    bool looking = false;

    void SetUp() override {
        // The long tables would meet the gun offer, which pauses the game.
        RemoteConfigManager::waitAdsStartDelay = 1e9f;
        Load();
        EquipByKey(PISTOL);
    }
    void TearDown() override { RemoteConfigManager::waitAdsStartDelay = offerDelay; }
    GameController& game() { return *GameController::instance; }
    const float offerDelay = RemoteConfigManager::waitAdsStartDelay;

    // The centre of the shown widget, in screen pixels from the bottom-left, as `query ui` gives it.
    Vector2 Centre(const std::string& widget) {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("ui", {widget}, out), "");
        for (const auto& w : out["widgets"])
            if (w["name"] == widget) {
                const auto& r = w["rect"];
                return {r[0].get<float>() + r[2].get<float>() / 2,
                        static_cast<float>(Screen::height()) - (r[1].get<float>() + r[3].get<float>() / 2)};
            }
        ADD_FAILURE() << widget << " is not shown";
        return {};
    }
    bool Shown(const std::string& widget) {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("ui", {widget}, out), "");
        for (const auto& w : out["widgets"])
            if (w["name"] == widget) return true;
        return false;
    }

    // Frames, with the look finger dragging on while it is down, counting each rise of `level`.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            const int before = level ? level() : 0;
            if (looking) Move(LOOK_FINGER, Centre("LookPanel") + Vector2{3.0f * static_cast<float>(i % 20), 0});
            Frames(1);
            if (level) rises += std::max(0, level() - before);
        }
    }
    void Seconds(float s) { Step(static_cast<int>(s / DT + 0.5f)); }

    void EquipByKey(int index) {
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + index);
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(60);
        ASSERT_EQ(player().inventory->EquippedIndex(), index);
    }

    void OtherDown(Other other) {
        switch (other) {
        case Other::None: return;
        case Other::Stick:
            Down(STICK_FINGER, Centre("JoyStick"));
            Frames(1);
            Move(STICK_FINGER, Centre("JoyStick") + Vector2{0, 80});
            return;
        case Other::Look:
            Down(LOOK_FINGER, Centre("LookPanel"));
            looking = true;
            return;
        case Other::Aim: Down(OTHER_FINGER, Centre("Aim")); return;
        case Other::Jump: Down(OTHER_FINGER, Centre("Jump")); return;
        case Other::Button: Down(OTHER_FINGER, Centre("Help")); return;
        case Other::Brake: Down(OTHER_FINGER, Centre("Brake")); return;
        case Other::Gas: Down(OTHER_FINGER, Centre("Gas")); return;
        }
    }
    void OtherUp(Other other) {
        const int finger = other == Other::Stick ? STICK_FINGER : other == Other::Look ? LOOK_FINGER : OTHER_FINGER;
        if (other != Other::None) Up(finger);
        looking = false;
    }

    // The control tapped while the other finger is down, or pressed first with the other finger
    // landing before it lifts; the other finger lifts last either way.
    void Play(const std::string& control, Other other, bool otherFirst) {
        const Vector2 at = Centre(control);
        if (otherFirst) {
            OtherDown(other);
            Step(4);
        }
        Down(CONTROL_FINGER, at);
        Step(3);
        if (!otherFirst) {
            OtherDown(other);
            Step(3);
        }
        Up(CONTROL_FINGER);
        Step(3);
        OtherUp(other);
    }

    void Tap(const std::string& widget) {
        Down(CONTROL_FINGER, Centre(widget));
        Frames(2);
        Up(CONTROL_FINGER);
        Frames(10);
    }
    // Stands the player at the car's door, facing it, with ENTER shown.
    Interactable& ToTheCar() {
        std::vector<Interactable*> vehicles;
        FindObjectsOfType(vehicles);
        Interactable* car = nullptr;
        for (Interactable* vehicle : vehicles)
            if (vehicle->gameObject().name.rfind("Car", 0) == 0) car = vehicle;
        EXPECT_NE(car, nullptr);
        player().Teleport(car->transform().TransformPoint({-2.4f, 0.1f, 0}));
        player().Look(Quaternion::Euler(0, car->transform().eulerAngles().y + 90, 0));
        Frames(10);
        return *car;
    }

    int RoundsLeft(int index) {
        const Weapon& gun = *player().inventory->GetWeapon(index);
        return gun.CurrentAmmunition() + gun.AmmounitionRemaining();
    }
};

// Every on-foot control pressed once with each other finger down, in both orders: its effect
// happens exactly once and the pistol fires only for FIRE.
TEST_F(TouchPlayTest, EachControlActsOncePerPressWhateverTheOtherFingersDo) {
    struct Control {
        const char* widget;
        const char* effect;
        std::function<int(TouchPlayTest&)> level;
        Other same;  // the other finger that would be this control itself
    };
    const Control controls[] = {
        {"Fire", "rounds fired", [](TouchPlayTest& t) { return -t.RoundsLeft(PISTOL); }, Other::None},
        {"Aim", "aims", [](TouchPlayTest& t) { return t.player().aiming ? 1 : 0; }, Other::Aim},
        {"Jump", "jumps", [](TouchPlayTest& t) { return t.movement().movementState() == MovementState::InAir ? 1 : 0; }, Other::Jump},
        {"Reload", "reloads", [](TouchPlayTest& t) { return t.player().reloading ? 1 : 0; }, Other::None},
        {"Grenade", "grenades thrown", [](TouchPlayTest& t) { return t.player().grenadesThrown; }, Other::None},
        {"Weapon Slot 3", "switches to the rifle", [](TouchPlayTest& t) { return t.player().inventory->EquippedIndex() == RIFLE ? 1 : 0; }, Other::None},
        {"ItemsButton", "opens the item bar", [](TouchPlayTest& t) { return t.Shown("Item Bar") ? 1 : 0; }, Other::None},
    };
    const Vector3 spawn = position();
    for (const Control& control : controls)
        for (const Other other : {Other::None, Other::Stick, Other::Look, Other::Aim, Other::Jump, Other::Button})
            for (const bool otherFirst : {true, false}) {
                if (other == control.same) continue;
                SCOPED_TRACE(std::string(control.widget) + " with " + Name(other) + (otherFirst ? ", already down" : ", landing after"));
                if (std::string(control.widget) == "Reload") {  // a round short, so there is something to reload
                    Down(CONTROL_FINGER, Centre("Fire"));
                    Frames(2);
                    Up(CONTROL_FINGER);
                    Frames(20);
                }
                const int roundsBefore = RoundsLeft(PISTOL);
                level = [&, this] { return control.level(*this); };
                rises = 0;
                Play(control.widget, other, otherFirst);
                // A reload, a throw, a switch and a jump play out.
                for (int i = 0; i < 180 && (player().reloading || player().throwingGrenade || player().holstering ||
                                            !movement().IsGrounded() || i < 20); ++i)
                    Step(1);
                level = nullptr;
                EXPECT_EQ(rises, 1) << control.effect;
                const bool fire = std::string(control.widget) == "Fire";
                EXPECT_EQ(roundsBefore - RoundsLeft(PISTOL), fire ? 1 : 0) << "rounds the pistol fired";

                // The next case starts as this one did.
                if (Shown("Item Bar")) Tap("Close");
                if (player().inventory->EquippedIndex() != PISTOL) EquipByKey(PISTOL);
                dynamic_cast<Gun&>(*player().inventory->GetWeapon(PISTOL)).RefreshAmmo();
                player().Teleport(spawn);
                Frames(10);
                ASSERT_GT(player().entity->currentHp, 0);
            }
}

// The stick measured from where its finger pressed, anywhere on its area: a drag of nothing is
// no move, sideways walks without sprinting, and back where it pressed the player stops.
TEST_F(TouchPlayTest, TheStickGoesWhereTheFingerDragsFromItsPressPoint) {
    const Vector2 area = Centre("JoyStick");
    const Vector2 pressPoints[] = {area, area * 0.3f, area * 1.6f, STICK};
    struct Drag {
        Vector2 by, move;
        MovementState state;
    };
    const Drag drags[] = {
        {{0, 0}, {0, 0}, MovementState::Idle},
        {{80, 0}, {1, 0}, MovementState::Walking},
        {{-1, 0}, {-1, 0}, MovementState::Walking},
        {{0, 80}, {0, 1}, MovementState::Sprinting},
        {{0, -80}, {0, -1}, MovementState::Walking},
        {{60, 60}, Vector2{1, 1}.normalized(), MovementState::Sprinting},
    };
    for (const Vector2 at : pressPoints)
        for (const Drag& drag : drags) {
            SCOPED_TRACE("pressed at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + "), dragged by (" +
                         std::to_string(drag.by.x) + ", " + std::to_string(drag.by.y) + ")");
            Down(STICK_FINGER, at);
            Frames(1);
            Move(STICK_FINGER, at + drag.by);
            Frames(30);
            EXPECT_EQ(playerInput().inputData.axisMove, drag.move);
            EXPECT_EQ(movement().movementState(), drag.state);
            Move(STICK_FINGER, at);
            Frames(30);
            EXPECT_EQ(playerInput().inputData.axisMove, Vector2::zero) << "back where it pressed";
            EXPECT_EQ(movement().movementState(), MovementState::Idle);
            Up(STICK_FINGER);
            Frames(2);
        }
}

// Only a press on FIRE fires: not a finger that began on the look half and slid over FIRE, nor
// a tap on any button of the HUD.
TEST_F(TouchPlayTest, NothingButFireFires) {
    const int rounds = RoundsLeft(PISTOL);
    const Vector2 look = Centre("LookPanel"), fire = Centre("Fire");
    Down(LOOK_FINGER, look);
    for (int i = 1; i <= 10; ++i) {
        Frames(1);
        Move(LOOK_FINGER, look + (fire - look) * (static_cast<float>(i) / 10));
    }
    Frames(10);
    Up(LOOK_FINGER);
    Frames(10);
    EXPECT_NE(yaw(), 0) << "the slide turned the view";
    for (const char* widget : {"Jump", "Aim", "Grenade", "Help", "Weapon Slot 2", "ClearButton"}) {
        Down(CONTROL_FINGER, Centre(widget));
        Frames(3);
        Up(CONTROL_FINGER);
        Frames(60);
    }
    EXPECT_EQ(RoundsLeft(PISTOL), rounds);
}

// The mouse is a finger only in touch play, also after a map loads the next; once no player is
// left, it is a mouse again.
TEST_F(TouchPlayTest, TheMouseIsOnlyAFingerInTouchPlay) {
    EXPECT_FALSE(input.state().mouseFeedsActions);
    Key(KeyCode::Tab, true);
    Frames(1);
    Key(KeyCode::Tab, false);
    Frames(1);
    EXPECT_TRUE(input.state().mouseFeedsActions) << "keys and mouse";
    Key(KeyCode::Tab, true);
    Frames(1);
    Key(KeyCode::Tab, false);
    Frames(1);
    SceneManager::LoadScene("Map Harbor");
    Frames(5);
    EXPECT_FALSE(input.state().mouseFeedsActions) << "touch play on the next map";
    SceneManager::LoadScene("HomeScene");
    Frames(5);
    EXPECT_TRUE(input.state().mouseFeedsActions) << "at home";
}

// On the desktop in touch play the mouse is one more finger: a click on FIRE fires, a click
// anywhere else does not, and a drag on the look half turns the view by the panel alone.
TEST_F(TouchPlayTest, TheDesktopMouseIsOneFinger) {
    auto click = [this](Vector2 at, Vector2 dragBy = {}) {
        Push({InputEvent::Type::MouseMove, 0, at});
        Push({InputEvent::Type::MouseButtonDown, 0});
        Frames(2);
        if (dragBy != Vector2::zero) Push({InputEvent::Type::MouseMove, 0, at + dragBy, dragBy});
        Frames(2);
        Push({InputEvent::Type::MouseButtonUp, 0});
        Frames(30);
    };
    const int rounds = RoundsLeft(PISTOL);
    click(Centre("Fire"));
    EXPECT_EQ(rounds - RoundsLeft(PISTOL), 1) << "FIRE clicked";
    for (const char* widget : {"Jump", "Weapon Slot 2", "ItemsButton"}) click(Centre(widget));
    ASSERT_TRUE(Shown("Item Bar"));
    click(Centre("Close"));  // by the mouse too: a real touch would make fingers drive the mouse instead
    click(Centre("LookPanel"), {40, 0});
    EXPECT_EQ(rounds - RoundsLeft(PISTOL), 1) << "no other click fired";
    // 40 pixels x the panel's 0.5 x the stored sensitivity's default 0.5, once.
    EXPECT_NEAR(yaw(), 10, 0.1f);
}

// The rifle held on FIRE by a third finger fires at its rate while the stick walks and a second
// finger turns the view; with AIM held as well, its shots are aimed.
TEST_F(TouchPlayTest, HeldFireEmptiesTheRifleAtItsRateWhileWalkingAndLooking) {
    EquipByKey(RIFLE);
    const Vector3 start = position();
    OtherDown(Other::Stick);
    OtherDown(Other::Look);
    Step(10);
    Down(CONTROL_FINGER, Centre("Fire"));
    const int before = RoundsLeft(RIFLE);
    Step(60);  // fire rate 10 at 60 frames a second: a round every 6th or 7th frame
    const int fired = before - RoundsLeft(RIFLE);
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 10);
    EXPECT_GT((position() - start).magnitude(), 3) << "walking all the while";
    EXPECT_GT(std::fabs(yaw()), 10) << "and turning";

    Down(OTHER_FINGER, Centre("Aim"));
    Step(30);
    EXPECT_TRUE(player().aiming);
    const int aimedBefore = RoundsLeft(RIFLE);
    Step(30);
    EXPECT_GE(aimedBefore - RoundsLeft(RIFLE), 4) << "aimed shots";
    Down(5, Centre("Fire"));
    Step(5);
    Up(5);
    Step(5);
    const int second = RoundsLeft(RIFLE);
    Step(30);
    EXPECT_GE(second - RoundsLeft(RIFLE), 4) << "a second finger lifted from FIRE leaves the first one firing";
    Up(CONTROL_FINGER);
    Step(10);
    const int after = RoundsLeft(RIFLE);
    Step(30);
    EXPECT_EQ(RoundsLeft(RIFLE), after) << "FIRE lifted, the others still down: no more rounds";
    EXPECT_TRUE(player().aiming);
    Up(OTHER_FINGER);
    OtherUp(Other::Stick);
    OtherUp(Other::Look);
}

// With AIM held, a tap on FIRE moves the aimed portal; from the hip, the other one.
TEST_F(TouchPlayTest, AimHeldFireMovesTheAimedPortal) {
    EquipByKey(PORTAL_GUN);
    auto portalAt = [](int index) {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("portals", {}, out), "");
        const auto& p = out["portals"][index]["position"];
        return Vector3{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    };
    player().Look(Quaternion::identity);
    player().Teleport({5, 0.1f, 30});  // before the north wall
    Frames(20);
    const Vector3 hip = portalAt(0), aimed = portalAt(1);
    OtherDown(Other::Stick);
    Down(OTHER_FINGER, Centre("Aim"));
    Frames(20);
    ASSERT_TRUE(player().aiming);
    Down(CONTROL_FINGER, Centre("Fire"));
    Frames(3);
    Up(CONTROL_FINGER);
    Frames(30);
    EXPECT_GT((portalAt(1) - aimed).magnitude(), 1) << "the aimed portal moved";
    EXPECT_EQ(portalAt(0), hip);
    Up(OTHER_FINGER);
    OtherUp(Other::Stick);
}

TEST_F(TouchPlayTest, AimShowsExactlyForWeaponsRecordedAsAimable) {
    for (int i = 0; i < player().inventory->Count(); ++i) {
        player().Equip(i);
        Frames(60);
        const Weapon& weapon = *player().inventory->GetWeapon(i);
        const auto* gun = dynamic_cast<const Orvan::Kel::Monet::GunData*>(weapon.weaponData);
        EXPECT_EQ(Shown("Aim"), gun && gun->canAim) << weapon.weaponData->title;
    }
}

// The tank's FIRE fires one shell per press whatever the other fingers do: driving with the
// stick, turning the view, holding BRAKE, in either order.
TEST_F(TouchPlayTest, TheTankFiresWhileDriving) {
    std::vector<InteractorTank*> tanks;
    FindObjectsOfType(tanks);
    ASSERT_EQ(tanks.size(), 1u);
    const TankGun& gun = *tanks[0]->controller->turretController->cannonGun;
    const Vector3 door = tanks[0]->transform().TransformPoint({-3.3f, 0, 0});
    player().Look(Quaternion::Euler(0, tanks[0]->transform().eulerAngles().y + 90, 0));
    player().Teleport(door + Vector3{0, 0.1f, 0});
    Frames(10);
    Down(CONTROL_FINGER, Centre("Interact"));
    Frames(2);
    Up(CONTROL_FINGER);
    Frames(10);
    ASSERT_TRUE(player().interacting);
    const Vector3 parked = tanks[0]->transform().position();
    float last = gun.reloadTime;
    level = [&] {
        const bool fired = gun.reloadTime > last;
        last = gun.reloadTime;
        return rises + (fired ? 1 : 0);
    };
    for (const Other other : {Other::None, Other::Stick, Other::Look, Other::Brake})
        for (const bool otherFirst : {true, false}) {
            SCOPED_TRACE(std::string(Name(other)) + (otherFirst ? ", already down" : ", landing after"));
            rises = 0;
            Play("Fire", other, otherFirst);
            Seconds(1.6f);  // the cannon reloads
            EXPECT_EQ(rises, 1) << "shells fired";
        }

    rises = 0;
    OtherDown(Other::Stick);
    Seconds(1.5f);
    Play("Fire", Other::Look, true);
    Seconds(1.5f);
    OtherUp(Other::Stick);
    level = nullptr;
    EXPECT_EQ(rises, 1) << "a shell fired on the move";
    EXPECT_GT((tanks[0]->transform().position() - parked).magnitude(), 2) << "the stick drove it";
}

// ENTER, and in the car GAS, BRAKE and EXIT, pressed once with each other finger down, in both
// orders: each acts exactly once.
TEST_F(TouchPlayTest, TheCarsControlsActOncePerPressWhateverTheOtherFingersDo) {
    struct Control {
        const char* widget;
        bool inside;  // pressed in the car, else at its door
        const char* effect;
        std::function<int(TouchPlayTest&)> level;
        Other same;
    };
    const Control controls[] = {
        {"Interact", false, "gets in", [](TouchPlayTest& t) { return t.player().interacting ? 1 : 0; }, Other::None},
        {"Gas", true, "gas", [](TouchPlayTest& t) { return t.playerInput().inputData.axisMove.y >= 1 ? 1 : 0; }, Other::Gas},
        {"Brake", true, "brakes", [](TouchPlayTest& t) { return t.playerInput().inputData.jump ? 1 : 0; }, Other::Brake},
        {"Interact", true, "gets out", [](TouchPlayTest& t) { return t.player().interacting ? 0 : 1; }, Other::None},
    };
    for (const Control& control : controls)
        for (const Other other : {Other::None, Other::Stick, Other::Look, Other::Gas, Other::Brake})
            for (const bool otherFirst : {true, false}) {
                // The pedals are there only in the car, and EXIT takes them away as it is pressed.
                const bool pedal = other == Other::Gas || other == Other::Brake;
                const bool exit = control.inside && std::string(control.widget) == "Interact";
                if (other == control.same || (pedal && (!control.inside || (exit && !otherFirst)))) continue;
                SCOPED_TRACE(std::string(control.effect) + " with " + Name(other) + (otherFirst ? ", already down" : ", landing after"));
                ToTheCar();
                if (control.inside) Tap("Interact");
                ASSERT_EQ(player().interacting, control.inside);
                level = [&, this] { return control.level(*this); };
                rises = 0;
                Play(control.widget, other, otherFirst);
                Step(10);
                level = nullptr;
                EXPECT_EQ(rises, 1) << control.effect;
                if (player().interacting) Tap("Interact");
                ASSERT_FALSE(player().interacting);
            }
}

// GRAB held carries a crate while the stick walks; TURN turns it while held by either of two
// fingers, until the last of them lifts.
TEST_F(TouchPlayTest, GrabCarriesAndTurnTurnsWhileOtherFingersWalkAndLook) {
    EquipByKey(GRAVITY_GUN);
    const Vector3 ahead = position() + player().transform().forward() * 3;
    ASSERT_EQ(AutomationCommands::Run("spawn", {std::to_string(ahead.x), "0.5", std::to_string(ahead.z), "Crate"}), "");
    Frames(30);
    // Looked down at it by a drag: 0.25 degrees a pixel at the default sensitivity.
    const Vector2 look = Centre("LookPanel");
    Down(LOOK_FINGER, look);
    Frames(1);
    Move(LOOK_FINGER, look + Vector2{0, -90});
    Frames(20);
    Up(LOOK_FINGER);
    Frames(5);
    auto carrying = [] {
        AutomationJson out;
        EXPECT_EQ(AutomationCommands::Query("player", {}, out), "");
        return out["carrying"].get<std::string>();
    };
    OtherDown(Other::Stick);
    Frames(5);
    Down(OTHER_FINGER, Centre("Special"));
    Frames(5);
    ASSERT_NE(carrying(), "") << "GRAB took the crate";
    const Transform& point = *player().dragPoint;
    const Quaternion start = point.localRotation();
    Down(CONTROL_FINGER, Centre("Turn"));
    Down(5, Centre("Turn"));
    Frames(10);
    Up(CONTROL_FINGER);
    Frames(10);
    EXPECT_GT(Quaternion::Angle(start, point.localRotation()), 50) << "turning all the while a finger holds TURN";
    Up(5);
    Frames(1);
    const Quaternion stopped = point.localRotation();
    Frames(10);
    EXPECT_NEAR(Quaternion::Angle(stopped, point.localRotation()), 0, 0.01f) << "the last finger lifted";
    EXPECT_NE(carrying(), "") << "still carried";
    Up(OTHER_FINGER);
    Frames(2);
    EXPECT_EQ(carrying(), "") << "GRAB lifted lets go";
    OtherUp(Other::Stick);
}

// A gamepad's right stick turns the view in touch play and with keys and mouse alike: a full
// turn in 1.5 s at full deflection and the default sensitivity, twice as fast at twice it.
TEST_F(TouchPlayTest, AGamepadStickTurnsTheViewAtASpeedInBothModes) {
    auto turned = [this](float seconds) {
        float total = 0, last = yaw();
        auto track = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Frames(1);
                total += Mathf::DeltaAngle(last, yaw());
                last = yaw();
            }
        };
        Stick(GamepadAxis::RightX, 1);
        track(static_cast<int>(seconds / DT + 0.5f));
        Stick(GamepadAxis::RightX, 0);
        track(30);  // the view eases onto where the stick left it
        return total;
    };
    EXPECT_NEAR(turned(1.5f), 360, 5) << "touch play";
    Key(KeyCode::Tab, true);
    Frames(1);
    Key(KeyCode::Tab, false);
    Frames(1);
    ASSERT_FALSE(playerInput().isUsingUI);
    EXPECT_NEAR(turned(1.5f), 360, 5) << "keys and mouse";
    ASSERT_EQ(AutomationCommands::Run("set-pref", {"Sensitivity", "float", "1"}), "");
    EXPECT_NEAR(turned(0.75f), 360, 5) << "at twice the sensitivity";
}

// In a vehicle the stick's knob shows only what the stick steers, and is back at the centre once
// its finger lifts, though the gas pedal is still held.
TEST_F(TouchPlayTest, AVehicleSticksKnobReturnsToTheCentreOnRelease) {
    ToTheCar();
    Tap("Interact");
    ASSERT_TRUE(player().interacting);
    const RectTransform& knob = *UIAutomation::FindShown("Knob");
    Down(OTHER_FINGER, Centre("Gas"));
    Down(STICK_FINGER, Centre("JoyStick"));
    Frames(1);
    Move(STICK_FINGER, Centre("JoyStick") + Vector2{60, 0});
    Frames(5);
    EXPECT_EQ(playerInput().inputData.axisMove, (Vector2{1, 1})) << "steering right on the gas";
    EXPECT_EQ(knob.anchoredPosition, (Vector2{JoyStick::KNOB_TRAVEL, 0}));
    Up(STICK_FINGER);
    Frames(2);
    EXPECT_EQ(playerInput().inputData.axisMove, (Vector2{0, 1})) << "the gas still held";
    EXPECT_EQ(knob.anchoredPosition, Vector2::zero);
    Up(OTHER_FINGER);
}

// The bike's wheelie and rear brake by key and by gamepad, while touch fingers ride it.
TEST_F(TouchPlayTest, TheBikesWheelieAndRearBrakeAnswerKeysAndAGamepad) {
    std::vector<InteractorMotorbike*> bikes;
    FindObjectsOfType(bikes);
    ASSERT_EQ(bikes.size(), 1u);
    MotorBikeController& bike = *bikes[0]->controller;
    player().Teleport(bike.transform().TransformPoint({-1.6f, 0.1f, 0}));
    player().Look(Quaternion::Euler(0, bike.transform().eulerAngles().y + 90, 0));
    Frames(10);
    Down(CONTROL_FINGER, Centre("Interact"));
    Frames(2);
    Up(CONTROL_FINGER);
    Frames(10);
    ASSERT_TRUE(bike.isControlled);
    Down(OTHER_FINGER, Centre("Gas"));
    Frames(240);
    ASSERT_GT(bike.speed, 20);
    auto tap = [this](auto press) {
        press(true);
        Frames(2);
        press(false);
        Frames(2);
    };
    auto shift = [this](bool down) { Key(KeyCode::LeftShift, down); };
    auto stickPress = [this](bool down) { Pad(GamepadButton::RightStick, down); };
    tap(shift);
    EXPECT_TRUE(bike.input.wheelie) << "a key press switches the wheelie on";
    tap(stickPress);
    EXPECT_FALSE(bike.input.wheelie) << "a pad press off";
    Down(CONTROL_FINGER, Centre("Wheelie"));
    Frames(2);
    EXPECT_TRUE(bike.input.wheelie) << "and WHEELIE on again";
    Up(CONTROL_FINGER);
    Key(KeyCode::X, true);
    Frames(2);
    EXPECT_TRUE(bike.input.rearBrake);
    Key(KeyCode::X, false);
    Frames(2);
    EXPECT_FALSE(bike.input.rearBrake);
    Pad(GamepadButton::East, true);
    Frames(2);
    EXPECT_TRUE(bike.input.rearBrake);
    Pad(GamepadButton::East, false);
    Frames(2);
    EXPECT_FALSE(bike.input.rearBrake);
    Up(OTHER_FINGER);
}

// UNDO beside CLEAR, Z and the gamepad's back button each take back one placement, newest
// first, while the stick is held; the first placement stays.
TEST_F(TouchPlayTest, UndoTakesBackOnePlacementAPressFromTheButtonTheKeyAndThePad) {
    EquipByKey(GRAVITY_GUN);
    player().Look(Quaternion::identity);
    player().Teleport({5, 0.1f, 20});  // the north wall ahead to place on
    Frames(20);
    const auto& placed = ObjectorPooling::instance->pools[game().selectedType][game().currentNameSpawn];
    const auto inWorld = [&placed] {
        return std::count_if(placed.begin(), placed.end(), [](const Ref<GameObject>& p) { return p->activeSelf(); });
    };
    for (int i = 0; i < 4; ++i) {
        Tap("Fire");
        Frames(30);
    }
    ASSERT_EQ(inWorld(), 4);
    OtherDown(Other::Stick);
    const std::function<void()> presses[] = {
        [this] { Tap("UndoButton"); },
        [this] { Key(KeyCode::Z, true), Frames(2), Key(KeyCode::Z, false), Frames(2); },
        [this] { Pad(GamepadButton::Back, true), Frames(2), Pad(GamepadButton::Back, false), Frames(2); },
    };
    for (int press = 0; press < 3; ++press) {
        presses[press]();
        EXPECT_EQ(inWorld(), 3 - press) << "press " << press;
        EXPECT_FALSE(placed[3 - press]->activeSelf()) << "the newest goes first";
    }
    OtherUp(Other::Stick);
    EXPECT_TRUE(placed[0]->activeSelf());
}

}  // namespace
