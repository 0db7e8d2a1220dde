#include "game/vehicles/MBCUIController.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/vehicles/MotorBikeController.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr float SPEED_INTERVAL = 0.1f;
constexpr float SPEED_SHOWN = 0.7f;  // the dial reads a little under the true speed
}  // namespace

void MBCUIController::SetBike(MotorBikeController* bike) { bikeController = bike; }

bool MBCUIController::Ridden() const {
    const MotorBikeController* bike = bikeController.get();
    return bike && bike->isControlled;
}

void MBCUIController::ResetInput() {
    currentCarSpeed = -1;
    updateSpeedTime = 0;
    wheelieState = false;
    ShowWheelie(false);
    if (MotorBikeController* bike = bikeController.get()) {
        bike->input.wheelie = bike->input.rearBrake = false;
        bike->input.gas = bike->input.brake = 0;
    }
}

void MBCUIController::ShowWheelie(bool on) {
    eng::Image* button = wheelieButton.get();
    if (!button) return;
    button->sprite = on ? wheelieSpriteEnabled : wheelieSpriteDisabled;
    button->color.a = on ? 1.0f : 0.6f;
}

void MBCUIController::OnDisable() {
    if (Ridden()) ResetInput();
}

void MBCUIController::Update() {
    const bool ridden = Ridden();
    if (eng::GameObject* shown = panel.get(); shown && shown->activeSelf() != ridden) {
        shown->SetActive(ridden);
        if (!ridden) ResetInput();
    }
    if (!ridden) return;
    if (const bool wheelie = bikeController->input.wheelie; wheelie != wheelieState) {
        wheelieState = wheelie;
        ShowWheelie(wheelie);
    }
    ShowSpeed(eng::Time::deltaTime());
}

void MBCUIController::ShowSpeed(float deltaTime) {
    updateSpeedTime += deltaTime;
    if (updateSpeedTime < SPEED_INTERVAL) return;
    updateSpeedTime = 0;
    const int shown = static_cast<int>(bikeController->speed * SPEED_SHOWN);
    if (shown == currentCarSpeed || !textSpeed) return;
    currentCarSpeed = shown;
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
    textSpeed->text.assign(digits, end);  // short enough to stay in the string's own buffer
}

}  // namespace Orvan::Kel::FPS
