#pragma once
#include "engine/core/Ref.h"
#include "game/vehicles/FlightController.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

// Flies a jet by setting its velocity along `root`'s forward axis every physics step while
// controlled: a speed that ramps up over the first flight, times a throttle jump raises. The
// look turns `root`; this only pushes, and at the edge of the airspace turns the look for home.
class JetFighterController : public FlightController {
public:
    float speed = 0;           // ceiling of the ramp; the velocity is this times the step time
    float accelerations = 10;  // of the ramp
    eng::Ref<eng::Transform> root;  // flies along its forward axis
    eng::Ref<eng::Rigidbody> rb;
    float time_ = 0;  // seconds flown under control, never reset: later flights start at speed
    float pitch = 0;  // the throttle, 0.5 to 1 once flown

    void Awake() override;
    void Input(float deltaTime);
    void BatchUpdate(float deltaTime) override;
    void BatchFixedUpdate(float fixedDeltaTime) override;
    void BatchLateUpdate(float) override {}

    float RampSpeed() const;  // before the throttle
    void TurnBack(float deltaTime);
    float Power() const override { return canControl ? pitch : 0.0f; }
};

}  // namespace Orvan::Kel::FPS
