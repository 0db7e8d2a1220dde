#include "game/vehicles/MBCUIController.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/vehicles/MotorBikeController.h"

namespace Orvan::Kel::FPS {

namespace {

constexpr float SPEED_INTERVAL = 0.1f;

// A number between a prefix and a suffix, short enough to stay in the string's own buffer.
void Write(eng::Text& text, const char* prefix, int value, const char* suffix) {
    char line[24];
    char* end = std::copy(prefix, prefix + std::strlen(prefix), line);
    end = std::to_chars(end, line + 12, value).ptr;
    end = std::copy(suffix, suffix + std::strlen(suffix), end);
    text.text.assign(line, end);
}

}  // namespace

void MBCUIController::SetBike(MotorBikeController* bike) { bikeController = bike; }

bool MBCUIController::Ridden() const {
    const MotorBikeController* bike = bikeController.get();
    return bike && bike->isControlled;
}

void MBCUIController::ResetInput() {
    currentCarSpeed = currentGear = -1;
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
    // The bike drops the wheelie itself when it slows down, so the button follows the input and
    // not the taps.
    if (const bool wheelie = bikeController->input.wheelie; wheelie != wheelieState) {
        wheelieState = wheelie;
        ShowWheelie(wheelie);
    }
    ShowSpeed(eng::Time::deltaTime());
}

// The gear the moment it changes; the speed every SPEED_INTERVAL, so its digits do not flicker.
void MBCUIController::ShowSpeed(float deltaTime) {
    const int gear = bikeController->currentGear + 1;
    if (gear != currentGear && textGear) Write(*textGear, "GEAR ", currentGear = gear, "");
    updateSpeedTime += deltaTime;
    if (updateSpeedTime < SPEED_INTERVAL) return;
    updateSpeedTime = 0;
    // The true speed: with its unit shown, a dial reading under it would be plainly wrong.
    const int shown = static_cast<int>(bikeController->speed);
    if (shown != currentCarSpeed && textSpeed) Write(*textSpeed, "", currentCarSpeed = shown, " km/h");
}

}  // namespace Orvan::Kel::FPS
