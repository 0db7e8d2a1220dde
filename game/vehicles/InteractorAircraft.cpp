/*
 * Puts the player into an aircraft and takes them out again, switching its controls along with the
 * seat.
 */
#include "game/vehicles/InteractorAircraft.h"

#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/vehicles/FlightController.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

void InteractorAircraft::Interact(eng::GameObject*) {
    if (FlightController* flight = Flight()) flight->canControl = true;
    VehicleSeat::Enter(*this, CamType::Helicopter, camTrans.get(), true);
}

void InteractorAircraft::CancelInteract(eng::GameObject*) {
    // The flight code, engine sound and exhaust glow all read this flag, so clearing it ends
    // input, noise and flame together.
    if (FlightController* flight = Flight()) flight->canControl = false;
    VehicleSeat::Leave(*this, true);
    if (CameraController* cameras = CameraController::instance.get(); cameras && cameras->playerCamLook)
        cameras->playerCamLook->LookSensivity(1);
}

bool InteractorAircraft::IsOccupied() const { return VehicleSeat::IsOccupied(*this); }

}  // namespace Orvan::Kel::FPS
