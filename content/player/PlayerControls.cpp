#include "content/player/PlayerContent.h"
#include "content/ui/UITheme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/player/InteractPrompt.h"
#include "game/player/InputModeHint.h"
#include "game/player/JoyStick.h"
#include "game/player/LookPanel.h"
#include "game/player/PedalButton.h"
#include "game/player/UIInputManager.h"
#include "game/ui/UIRotateButton.h"
#include "game/vehicles/FlightReadout.h"
#include "game/vehicles/MBCUIController.h"
#include "game/vehicles/TankCameraController.h"

using eng::Color;
using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::FPS;
using namespace ui_theme;

namespace {

const Color CLEAR{1, 1, 1, 0};  // touch areas: take touches, draw nothing
constexpr float LOOK_SENSITIVITY = 0.5f;  // look units per screen pixel

// The floating stick: a touch anywhere on the lower left brings the base under the thumb.
// Locked to sideways it steers a vehicle and leaves the forward axis to the pedals.
void AddJoyStick(eng::Transform& layout, bool lockVertical = false) {
    eng::Image& area = UIFactory::CreateImage("JoyStick", layout, {0, 0}, {}, {}, CLEAR);
    area.rectTransform()->SetAnchors({0, 0}, {0.42f, 0.62f});
    area.rectTransform()->sizeDelta = {};
    eng::RectTransform& rest = UIFactory::CreateRect("Rest", area.transform(), {0, 0}, {300, 280}, {10, 10});
    eng::Image& base = UIFactory::CreateImage("Base", area.transform(), {0, 0}, {300, 280}, {260, 260}, STICK_BASE, "Circle");
    base.rectTransform()->pivot = {0.5f, 0.5f};
    base.raycastTarget = false;
    UIFactory::CreateImage("Rim", base.transform(), {0.5f, 0.5f}, {}, {260, 260}, GLASS_RIM, "Ring").raycastTarget = false;
    eng::Image& knob = UIFactory::CreateImage("Knob", base.transform(), {0.5f, 0.5f}, {}, {120, 120}, STICK_KNOB, "Circle");
    knob.raycastTarget = false;
    rest.pivot = {0.5f, 0.5f};

    auto& stick = area.gameObject().AddComponent<JoyStick>();
    stick.rootRect = &rest;
    stick.joyRect = base.rectTransform();
    stick.centerPointTrans = knob.rectTransform();
    stick.lockVertical = lockVertical;
}

// The right half of the screen, or from `left` across.
void AddLookPanel(eng::Transform& layout, float left = 0.5f) {
    eng::Image& area = UIFactory::CreateImage("LookPanel", layout, {1, 0}, {}, {}, CLEAR);
    area.rectTransform()->SetAnchors({left, 0}, {1, 1});
    area.rectTransform()->sizeDelta = {};
    area.gameObject().AddComponent<LookPanel>().sensitivity = LOOK_SENSITIVITY;
}

// A round, labelled button from the lower right corner.
eng::Image& AddRoundButton(eng::Transform& layout, const char* name, Vector2 position, float size, Color fill,
                           const char* label) {
    eng::Image& button = UIFactory::CreateImage(name, layout, {1, 0}, position, {size, size}, fill, "Circle");
    UIFactory::CreateImage("Rim", button.transform(), {0.5f, 0.5f}, {}, {size, size}, GLASS_RIM, "Ring").raycastTarget = false;
    eng::Text& text = UIFactory::CreateText("Label", button.transform(), {0.5f, 0.5f}, {}, {size, size}, label, size * 0.22f);
    text.bold = true;
    text.raycastTarget = false;
    return button;
}

// A round button feeding the input action bound to "OnScreen/<control>".
eng::Image& AddButton(eng::Transform& layout, const char* control, Vector2 position, float size, Color fill,
                      const char* label) {
    eng::Image& button = AddRoundButton(layout, control, position, size, fill, label);
    button.gameObject().AddComponent<eng::OnScreenButton>().controlName = control;
    return button;
}

// Shown by the HUD while the gravity gun carries something: held, each turns the load its way.
void AddRotateButtons(eng::Transform& layout) {
    eng::RectTransform& group = UIFactory::CreateStretched("Rotate", layout);
    const struct {
        const char* name;
        Vector2 position;
        eng::Vector3 speed;
        const char* label;
    } turns[] = {{"Turn", {-640, 270}, {0, 3, 0}, "TURN"}, {"Tip", {-640, 430}, {3, 0, 0}, "TIP"}};
    for (const auto& turn : turns) {
        eng::Image& button = UIFactory::CreateImage(turn.name, group.transform(), {1, 0}, turn.position, {120, 120}, GLASS, "Circle");
        UIFactory::CreateImage("Rim", button.transform(), {0.5f, 0.5f}, {}, {120, 120}, GLASS_RIM, "Ring").raycastTarget = false;
        eng::Text& text = UIFactory::CreateText("Label", button.transform(), {0.5f, 0.5f}, {}, {120, 120}, turn.label, 28);
        text.bold = true;
        text.raycastTarget = false;
        button.gameObject().AddComponent<Orvan::Kel::UI::UIRotateButton>().rotateSpeed = turn.speed;
    }
    group.gameObject().SetActive(false);
}

// A tall pedal under the right thumb, labelled like a button.
eng::Image& AddPedal(eng::Transform& layout, const char* name, Vector2 position, Vector2 size, Color fill, const char* label) {
    eng::Image& pedal = UIFactory::CreateImage(name, layout, {1, 0}, position, size, fill);
    eng::Text& text = UIFactory::CreateText("Label", pedal.transform(), {0.5f, 0.5f}, {}, size, label, 34);
    text.bold = true;
    text.raycastTarget = false;
    return pedal;
}

void AddExitButton(eng::Transform& layout) { AddButton(layout, "Interact", {-70, 560}, 130, GLASS, "EXIT"); }

eng::Image& AddBikeButton(eng::Transform& panel, const char* control, Vector2 position, const char* label) {
    eng::Image& button = AddButton(panel, control, position, 150, GLASS, label);
    button.transform().Find("Label")->GetComponent<eng::Text>()->fontSize = 25;
    return button;
}

// The motorbike rides on the car's controls; beside them, while a bike is ridden, the wheelie
// switch, the rear brake held for a slide, and the speed.
void AddBikeControls(eng::Transform& car) {
    eng::RectTransform& root = UIFactory::CreateStretched("Motorbike", car);
    auto& controller = root.gameObject().AddComponent<MBCUIController>();
    eng::RectTransform& panel = UIFactory::CreateStretched("Bike Buttons", root.transform());
    controller.panel = &panel.gameObject();
    eng::Image& wheelie = AddBikeButton(panel.transform(), "Wheelie", {-470, 60}, "WHEELIE");
    controller.wheelieButton = &wheelie;
    controller.wheelieSpriteEnabled = eng::Sprite::Find("Circle");
    controller.wheelieSpriteDisabled = eng::Sprite::Find("Ring");
    AddBikeButton(panel.transform(), "RearBrake", {-270, 290}, "REAR");
    eng::Text& speed = UIFactory::CreateText("Speed", panel.transform(), {0.5f, 1}, {0, -200}, {360, 90}, "0 km/h", 64);
    speed.bold = true;
    controller.textSpeed = &speed;
    eng::Text& gear = UIFactory::CreateText("Gear", panel.transform(), {0.5f, 1}, {0, -270}, {240, 50}, "GEAR 1", 34);
    gear.bold = true;
    controller.textGear = &gear;
    controller.ResetInput();
    panel.gameObject().SetActive(false);
}

// The car: steer with the left thumb, gas and brake (which reverses once stopped) under the
// right, and a drag anywhere else turns the view.
void BuildCarControls(eng::Transform& car) {
    AddLookPanel(car);
    AddJoyStick(car, true);
    AddPedal(car, "Gas", {-70, 60}, {170, 280}, GLASS_FIRE, "GAS").gameObject().AddComponent<PedalButton>();
    AddPedal(car, "Brake", {-270, 60}, {170, 190}, GLASS, "BRAKE").gameObject().AddComponent<eng::OnScreenButton>().controlName = "Jump";
    AddBikeControls(car);
}

// Altitude over speed at the left edge, under the gauges and clear of the banner and the stick.
void AddFlightReadout(eng::Transform& layout) {
    auto& readout = layout.gameObject().AddComponent<FlightReadout>();
    const auto line = [&](const char* name, float y) {
        eng::Text& text = UIFactory::CreateText(name, layout, {0, 0.5f}, {40, y}, {300, 60}, "", 44, eng::TextAnchor::MiddleLeft);
        text.bold = true;
        text.raycastTarget = false;
        return &text;
    };
    readout.altitudeText = line("Altitude", 70);
    readout.speedText = line("Speed", 10);
}

// The helicopter: the stick pitches and rolls, a drag on the right yaws, LIFT held climbs.
void BuildHelicopterControls(eng::Transform& helicopter) {
    AddLookPanel(helicopter);
    AddJoyStick(helicopter);
    AddPedal(helicopter, "Lift", {-70, 60}, {170, 280}, GLASS_FIRE, "LIFT").gameObject().AddComponent<eng::OnScreenButton>().controlName = "Jump";
    AddFlightReadout(helicopter);
}

// The jet goes where a drag anywhere points it; THRUST held opens the throttle.
void BuildJetControls(eng::Transform& jet) {
    AddLookPanel(jet, 0);
    AddPedal(jet, "Thrust", {-70, 60}, {170, 280}, GLASS_FIRE, "THRUST").gameObject().AddComponent<eng::OnScreenButton>().controlName = "Jump";
    AddFlightReadout(jet);
}

// A vehicle's layout with the way out at the top right, hidden until the player gets in.
void AddVehicleControls(eng::Transform& root, UIInputManager& manager, const char* name, InteractableName kind,
                        void (*build)(eng::Transform&)) {
    eng::RectTransform& layout = UIFactory::CreateStretched(name, root);
    manager.inputs[kind] = &layout.gameObject();
    build(layout.transform());
    AddExitButton(layout.transform());
    layout.gameObject().SetActive(false);
}

// The tank: the stick drives and turns (on the spot from a stop), a drag turns the view and the
// turret with it, FIRE shoots the cannon and BRAKE holds the tracks.
void BuildTankControls(eng::Transform& tank) {
    AddLookPanel(tank);
    AddJoyStick(tank);
    AddButton(tank, "Fire", {-70, 70}, 190, GLASS_FIRE, "FIRE");
    AddPedal(tank, "Brake", {-300, 60}, {170, 190}, GLASS, "BRAKE").gameObject().AddComponent<eng::OnScreenButton>().controlName = "Jump";
    // Where the turret aims and its shells go: the screen point the tank's camera casts through.
    eng::Image& mark = UIFactory::CreateImage("Aiming Mark", tank, {0.5f, TankCameraController::AIM_VIEWPORT_Y}, {}, {56, 56}, Color::white, "Ring");
    mark.rectTransform()->pivot = {0.5f, 0.5f};
    mark.raycastTarget = false;
    UIFactory::CreateImage("Dot", mark.transform(), {0.5f, 0.5f}, {}, {8, 8}, Color::white, "Circle").raycastTarget = false;
}

}  // namespace

// The on-foot controls of a mobile shooter: stick bottom-left, look on the right half, jump under
// the right thumb with fire above it and aim beside it, and the enter button while a vehicle is in
// reach. The vehicles' layouts sit beside it, each shown while the player rides.
void BuildPlayerControls(eng::GameObject& root) {
    root.name = "Player Controls";
    eng::GameObject& canvas = UIFactory::CreateCanvas("Controls Canvas", 10);
    root.transform().SetParent(&canvas.transform(), false);
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.Stretch();
    auto& manager = root.AddComponent<UIInputManager>();

    eng::RectTransform& onFoot = UIFactory::CreateStretched("On Foot", root.transform());
    manager.inputs[InteractableName::None] = &onFoot.gameObject();
    AddLookPanel(onFoot.transform());
    AddJoyStick(onFoot.transform());
    AddButton(onFoot.transform(), "Jump", {-70, 70}, 190, GLASS, "JUMP");
    AddButton(onFoot.transform(), "Fire", {-300, 160}, 170, GLASS_FIRE, "FIRE");
    AddButton(onFoot.transform(), "Aim", {-100, 310}, 130, GLASS, "AIM");
    AddButton(onFoot.transform(), "Reload", {-480, 110}, 120, GLASS, "RELOAD");
    AddButton(onFoot.transform(), "Special", {-480, 270}, 120, GLASS, "GRAB");  // held: carries
    AddButton(onFoot.transform(), "Grenade", {-640, 110}, 120, GLASS, "GRENADE").transform().Find("Label")->GetComponent<eng::Text>()->fontSize = 21;
    AddRotateButtons(onFoot.transform());
    eng::Image& enter = AddButton(onFoot.transform(), "Interact", {-330, 380}, 150, GLASS_FIRE, "ENTER");
    onFoot.gameObject().AddComponent<InteractPrompt>().button = &enter.gameObject();
    enter.gameObject().SetActive(false);
    AddVehicleControls(root.transform(), manager, "Car", InteractableName::Car, BuildCarControls);
    AddVehicleControls(root.transform(), manager, "Helicopter", InteractableName::Helicopter, BuildHelicopterControls);
    AddVehicleControls(root.transform(), manager, "JetFighter", InteractableName::JetFighter, BuildJetControls);
    AddVehicleControls(root.transform(), manager, "Tank", InteractableName::Tank, BuildTankControls);

    canvas.AddComponent<InputModeHint>();  // on the canvas: it stays when the controls hide
}
