#pragma once
#include "game/characters/Controller.h"
#include "game/vehicles/VehicleWreck.h"

namespace Orvan::Kel::FPS {

// What the helicopter and the jet share: they fly only while the player holds the controls, and
// show how hard their engine works to their sound and glow.
class FlightController : public Controller {
public:
    bool canControl = false;

    bool CanControl() const { return canControl; }
    void SetCanControl(bool control) { canControl = control; }
    // 0 idle to 1 flat out, for what is heard and seen.
    virtual float Power() const = 0;
    // Out of hit points it is a wreck: the pilot is put out and nothing holds it up any more.
    void Dead() override {
        VehicleWreck::WreckOf(*this);
        canControl = false;
    }
};

}  // namespace Orvan::Kel::FPS
