/*
 * Seats the player in the car and takes them out, and in between copies the player's input record
 * into the drive each frame while the car accepts control.
 */
#include "game/vehicles/InteractorCar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/CarDrive.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

CarInput InteractorCar::FromInputData(const InputData& data) {
    CarInput input;
    input.throttle = std::max(0.0f, data.axisMove.y);
    // Stick back arrives negative, so it is negated; the 0 from an unpressed jump keeps forward
    // stick from braking. At -0.4 the brake is 0.4, at 0.6 it is 0, and jump gives full brake.
    input.brake = std::max(data.jump ? 1.0f : 0.0f, -data.axisMove.y);
    input.steer = data.axisMove.x;
    return input;
}

void InteractorCar::Start() {
    Interactable::Start();
    trans = &transform();
}

bool InteractorCar::IsOccupied() const { return VehicleSeat::IsOccupied(*this); }

void InteractorCar::Update() {
    CarDrive* car = controller.get();
    const PlayerInput* input = PlayerInput::instance.get();
    // Without the control check, this would refill the input that SetControlled(false) cleared.
    if (car && input && car->IsControlled()) car->input = FromInputData(input->inputData);
}

void InteractorCar::Interact(eng::GameObject*) {
    if (CarDrive* car = controller.get()) car->SetControlled(true);
    VehicleSeat::Enter(*this, CamType::Car, camTrans.get(), true);
}

void InteractorCar::CancelInteract(eng::GameObject*) {
    // Refusing control also forgets the last input, so a stick held on the way out does not
    // drive the empty car on.
    if (CarDrive* car = controller.get()) car->SetControlled(false);
    VehicleSeat::Leave(*this, true);
}

}  // namespace Orvan::Kel::FPS
