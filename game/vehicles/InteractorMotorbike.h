#pragma once
#include "engine/core/Ref.h"
#include "game/player/Interactable.h"

namespace Orvan::Kel::FPS {

class MotorBikeController;

// Getting on the motorbike: control and the engine start, the bike's chase camera, the player
// hidden; getting off stops the engine and parks it. It reports Car, so the car's controls
// serve it, and it keeps its team throughout.
class InteractorMotorbike : public Interactable {
public:
    eng::Ref<MotorBikeController> controller;
    eng::Ref<eng::Transform> camTrans;

    void Interact(eng::GameObject* actor) override;
    void CancelInteract(eng::GameObject* actor) override;
    void ShowInteractable() override {}
    void HideInteractable() override {}
    InteractableName GetInteractableName() const override { return InteractableName::Car; }

    bool IsOccupied() const;
};

}  // namespace Orvan::Kel::FPS
