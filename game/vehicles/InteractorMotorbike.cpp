/*
 * Hands the bike to the player in order, control, engine, chase rig, then seat, and on leaving
 * takes back control and stops the engine before the seat is left.
 */
#include "game/vehicles/InteractorMotorbike.h"

#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

void InteractorMotorbike::Interact(eng::GameObject*) {
    if (MotorBikeController* bike = controller.get()) {
        bike->SetControlled(true);
        bike->StartEngine();
    }
    // The rig is optional. Resetting it zeroes the orbit and speed tilt but keeps its distance,
    // side and height.
    if (MBCCamera* chase = GetComponentInChildren<MBCCamera>()) {
        chase->SetTarget(controller.get());  // behind the bike, however the last ride left it
        chase->ResetState();
    }
    VehicleSeat::Enter(*this, CamType::Motorbike, camTrans.get(), false);
}

void InteractorMotorbike::CancelInteract(eng::GameObject*) {
    if (MotorBikeController* bike = controller.get()) {
        bike->SetControlled(false);
        bike->StopEngine();
    }
    VehicleSeat::Leave(*this, false);
}

bool InteractorMotorbike::IsOccupied() const { return VehicleSeat::IsOccupied(*this); }

}  // namespace Orvan::Kel::FPS
