/*
 * Start links the tank's camera to the tank, then SetUpBike links the bike to its camera and to
 * the on-screen controls, skipping a link when an object it needs is absent.
 */
#include "game/vehicles/SetupScript.h"

#include "engine/core/Find.h"
#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MBCUIController.h"
#include "game/vehicles/TankCameraController.h"

namespace Orvan::Kel::FPS {

void SetupScript::Start() {
    if (TankCameraController* camera = tankCameraController.get(); camera && tankEngineController)
        camera->SetTarget(tankEngineController.get());
    SetUpBike();
}

void SetupScript::SetUpBike() {
    MotorBikeController* bike = bikeController.get();
    // Without a bike nothing below runs, the search for the HUD included.
    if (!bike) return;
    if (MBCCamera* camera = bikeCamera.get()) camera->SetTarget(bike);
    // The HUD's controls wait hidden until a vehicle is entered.
    if (!mbcUIController) mbcUIController = eng::FindObjectOfType<MBCUIController>(true);
    if (MBCUIController* controls = mbcUIController.get()) controls->SetBike(bike);
}

}  // namespace Orvan::Kel::FPS
