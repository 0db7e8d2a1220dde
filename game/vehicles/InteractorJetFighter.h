#pragma once
#include "game/vehicles/InteractorAircraft.h"
#include "game/vehicles/JetFighterController.h"

namespace Orvan::Kel::FPS {

// The jet flies with the helicopter's camera.
class InteractorJetFighter : public InteractorAircraft {
public:
    eng::Ref<JetFighterController> controller;

    InteractableName GetInteractableName() const override { return InteractableName::JetFighter; }
    FlightController* Flight() const override { return controller.get(); }
};

}  // namespace Orvan::Kel::FPS
