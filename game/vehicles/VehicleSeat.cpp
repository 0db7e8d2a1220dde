/*
 * Switches camera, look input, player visibility and team together when a vehicle is boarded or
 * left. The camera controller, player and entity are each optional, and a missing one skips only
 * its own step.
 */
#include "game/vehicles/VehicleSeat.h"

#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/player/Interactable.h"
#include "game/player/PlayerController.h"

namespace Orvan::Kel::FPS::VehicleSeat {

void Enter(Interactable& vehicle, CamType camera, eng::Transform* camTrans, bool joinsPlayerTeam) {
    if (CameraController* cameras = CameraController::instance.get()) {
        cameras->ActiveCam(camera, camTrans);
        CameraLookInf* look = vehicle.GetComponent<CameraLookInf>();
        // Reset before it becomes current, so the view does not open at the angle the last ride
        // left.
        if (look) look->ResetView();
        // Null for a vehicle without a look component, which takes the previous look out of use.
        cameras->currentCamLook = look;
    }
    if (PlayerController* player = PlayerController::instance.get()) player->Hide();
    if (Entity* entity = vehicle.GetComponent<Entity>(); entity && joinsPlayerTeam) entity->teamName = TeamName::Allies;
}

void Leave(Interactable& vehicle, bool leavesPlayerTeam) {
    PlayerController* player = PlayerController::instance.get();
    if (CameraController* cameras = CameraController::instance.get()) {
        cameras->ActiveCam(CamType::FPS, player ? player->camTrans.get() : nullptr);
        cameras->currentCamLook = cameras->playerCamLook;
    }
    if (player) player->Show();
    // Sets no team rather than the one held before `Enter`.
    if (Entity* entity = vehicle.GetComponent<Entity>(); entity && leavesPlayerTeam) entity->teamName = TeamName::None;
}

bool IsOccupied(const Interactable& vehicle) {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->interacting && player->currentInteractable.get() == &vehicle;
}

}  // namespace Orvan::Kel::FPS::VehicleSeat
