/*
 * Each frame shows the button only when a player exists, has an interactable in reach and isn't
 * already interacting.
 */
#include "game/player/InteractPrompt.h"

#include "game/player/PlayerController.h"

namespace Orvan::Kel::FPS {

void InteractPrompt::Update() {
    const PlayerController* player = PlayerController::instance.get();
    if (eng::GameObject* shown = button.get())
        shown->SetActive(player && !player->interacting && player->currentInteractable);
}

}  // namespace Orvan::Kel::FPS
