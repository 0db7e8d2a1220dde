#include "game/vehicles/SetupScript.h"

#include "game/vehicles/TankCameraController.h"

namespace Orvan::Kel::FPS {

void SetupScript::Start() {
    if (TankCameraController* camera = tankCameraController.get(); camera && tankEngineController)
        camera->SetTarget(tankEngineController.get());
}

}  // namespace Orvan::Kel::FPS
