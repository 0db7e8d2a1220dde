#pragma once
#include "engine/core/Ref.h"
#include "game/player/Interactable.h"

namespace Orvan::Kel::FPS {

class TankEngineController;

// Lets the player into the tank: control, the vehicle camera with the tank's own look, and the
// player hidden; leaving undoes each and the tank parks. The tank keeps its team throughout.
class InteractorTank : public Interactable {
public:
    eng::Ref<TankEngineController> controller;
    eng::Ref<eng::Transform> camTrans;

    void Interact(eng::GameObject* actor) override;
    void CancelInteract(eng::GameObject* actor) override;
    void ShowInteractable() override {}
    void HideInteractable() override {}
    InteractableName GetInteractableName() const override { return InteractableName::Tank; }

    bool IsOccupied() const;
};

}  // namespace Orvan::Kel::FPS
