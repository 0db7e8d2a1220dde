/*
 * Hands the motorbike to the player and takes it back, working the bike first and the seat second
 * both ways.
 */
#include "game/vehicles/InteractorMotorbike.h"

#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

void InteractorMotorbike::Interact(eng::GameObject*) {
    if (MotorBikeController* bike = controller.get()) {
        bike->SetControlled(true);
        bike->StartEngine();
    }
    VehicleSeat::Enter(*this, CamType::Motorbike, camTrans.get(), false);
}

void InteractorMotorbike::CancelInteract(eng::GameObject*) {
    if (MotorBikeController* bike = controller.get()) {
        // Dropping control clears the held input; StopEngine then parks the bike, even from a
        // start still under way.
        bike->SetControlled(false);
        bike->StopEngine();
    }
    VehicleSeat::Leave(*this, false);
}

bool InteractorMotorbike::IsOccupied() const { return VehicleSeat::IsOccupied(*this); }

}  // namespace Orvan::Kel::FPS
