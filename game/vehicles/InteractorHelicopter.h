/*
 * Ties the shared aircraft boarding code to one helicopter by handing it that machine's flight
 * controller, which is null when none is set.
 */
#pragma once
#include "game/vehicles/HelicopterController.h"
#include "game/vehicles/InteractorAircraft.h"

namespace Orvan::Kel::FPS {

class InteractorHelicopter : public InteractorAircraft {
public:
    eng::Ref<HelicopterController> controller;

    InteractableName GetInteractableName() const override { return InteractableName::Helicopter; }
    FlightController* Flight() const override { return controller.get(); }
};

}  // namespace Orvan::Kel::FPS
