#pragma once
#include "engine/core/Ref.h"
#include "game/player/Interactable.h"
#include "game/vehicles/CarInput.h"

namespace Orvan::Kel::FPS {

class CarDrive;
class InputData;

// Lets the player into the car: control, the car camera and its look, the player hidden and the
// car on the player's team, all undone on leaving.
class InteractorCar : public Interactable {
public:

    eng::Ref<CarDrive> controller;
    eng::Ref<eng::Transform> camTrans;  // the car camera follows it and aims at its first child
    eng::Ref<eng::Transform> trans;

    void Start() override;
    void Update() override;

    void Interact(eng::GameObject* actor) override;
    void CancelInteract(eng::GameObject* actor) override;
    void ShowInteractable() override {}
    void HideInteractable() override {}
    InteractableName GetInteractableName() const override { return InteractableName::Car; }

    // The motorbike's mapping, so one control layout drives both: stick forward is gas, jump
    // and stick back brake (and reverse once stopped), sideways steers.
    static CarInput FromInputData(const InputData& data);

    bool IsOccupied() const;
};

}  // namespace Orvan::Kel::FPS
