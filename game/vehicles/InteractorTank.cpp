#include "game/vehicles/InteractorTank.h"

#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/TankEngineController.h"

namespace Orvan::Kel::FPS {

bool InteractorTank::IsOccupied() const {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->interacting && player->currentInteractable.get() == this;
}

void InteractorTank::Interact(eng::GameObject*) {
    if (TankEngineController* tank = controller.get()) tank->SetControlled(true);
    if (CameraController* cameras = CameraController::instance.get()) {
        cameras->ActiveCam(CamType::Car, camTrans.get());
        cameras->currentCamLook = GetComponent<CameraLookInf>();
    }
    if (PlayerController* player = PlayerController::instance.get()) player->Hide();
}

void InteractorTank::CancelInteract(eng::GameObject*) {
    if (TankEngineController* tank = controller.get()) tank->SetControlled(false);
    PlayerController* player = PlayerController::instance.get();
    if (CameraController* cameras = CameraController::instance.get()) {
        cameras->ActiveCam(CamType::FPS, player ? player->camTrans.get() : nullptr);
        cameras->currentCamLook = cameras->playerCamLook;
    }
    if (player) player->Show();
}

}  // namespace Orvan::Kel::FPS
