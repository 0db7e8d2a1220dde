#pragma once
#include "engine/math/Vector3.h"
#include "game/characters/Controller.h"
#include "game/vehicles/VehicleWreck.h"

namespace Orvan::Kel::FPS {

// What the helicopter and the jet share: they fly only while the player holds the controls,
// show how hard their engine works to their sound and glow, and turn back at the edge of the
// airspace rather than fly on.
class FlightController : public Controller {
public:
    static constexpr float TURN_BACK_RATE = 60;  // degrees per second: the jet at full speed goes under 50 m out
    static constexpr float HEADING_HOME = 15;    // degrees off the way home that count as on it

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

protected:
    // Outside the airspace, the degrees of yaw, up to `maxDegrees`, that turn `heading` toward the
    // middle of the map; none inside it or once the heading is near enough the way home.
    static float TurnHome(eng::Vector3 position, eng::Vector3 heading, float maxDegrees);
    static bool AboveCeiling(eng::Vector3 position);
};

}  // namespace Orvan::Kel::FPS
