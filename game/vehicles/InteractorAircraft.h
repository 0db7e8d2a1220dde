#pragma once
#include "engine/core/Ref.h"
#include "game/player/Interactable.h"

namespace Orvan::Kel::FPS {

class FlightController;

// Getting into the helicopter or the jet: control, the flying camera and the aircraft's own look,
// the player hidden and the aircraft on the player's team; leaving undoes them and gives the
// player's look a sensitivity of 1.
class InteractorAircraft : public Interactable {
public:
    eng::Ref<eng::Transform> camTrans;  // the camera follows it and aims at its first child

    void Interact(eng::GameObject* actor) override;
    void CancelInteract(eng::GameObject* actor) override;
    void ShowInteractable() override {}
    void HideInteractable() override {}

    bool IsOccupied() const;
    virtual FlightController* Flight() const = 0;
};

}  // namespace Orvan::Kel::FPS
