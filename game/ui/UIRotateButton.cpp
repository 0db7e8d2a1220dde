/*
 * Turns the player's dragPoint about its own axes in LateUpdate while the button is held, and does
 * nothing without a player or a point.
 */
#include "game/ui/UIRotateButton.h"

#include "engine/core/Transform.h"
#include "game/player/PlayerController.h"

namespace Orvan::Kel::UI {

void UIRotateButton::LateUpdate() {
    const FPS::PlayerController* player = FPS::PlayerController::instance.get();
    eng::Transform* point = player ? player->dragPoint.get() : nullptr;
    if (isPressing && point) point->Rotate(rotateSpeed, eng::Space::Self);
}

}  // namespace Orvan::Kel::UI
