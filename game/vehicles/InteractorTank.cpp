/*
 * Switches the tank's driving on before the player is seated and off before the player leaves;
 * without a controller the seat is still taken and left, only the driving is skipped.
 */
#include "game/vehicles/InteractorTank.h"

#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

bool InteractorTank::IsOccupied() const { return VehicleSeat::IsOccupied(*this); }

void InteractorTank::Interact(eng::GameObject*) {
    if (TankEngineController* tank = controller.get()) tank->SetControlled(true);
    VehicleSeat::Enter(*this, CamType::Car, camTrans.get(), false);
}

void InteractorTank::CancelInteract(eng::GameObject*) {
    if (TankEngineController* tank = controller.get()) tank->SetControlled(false);
    VehicleSeat::Leave(*this, false);
}

}  // namespace Orvan::Kel::FPS
