#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/FlightController.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

// Flies a helicopter body straight from the input record while controlled: jump lifts along
// `root`'s up axis, the stick pitches and rolls and the look drag yaws. Nothing levels it or
// holds it up: how it hovers and stops a turn is the body's mass, inertia and drag. Above the
// ceiling of flight it has no lift, and past the airspace's edge it turns for home.
class HelicopterController : public FlightController {
public:
    float speed = 10;           // lift impulse per physics step at full throttle
    float rotationSpeed = 100;  // rotor, degrees per second
    eng::Ref<eng::Transform> centerOfMass;
    eng::Ref<eng::Transform> root;       // lifts along its up axis
    eng::Ref<eng::Transform> mainTrans;  // the main rotor
    eng::Ref<eng::Rigidbody> rb;
    eng::Vector3 rotateVector{0, 1, 0};
    float responsive = 1;  // torque per unit of input
    float throttle = 0, pitch = 0, roll = 0, yaw = 0;

    void Awake() override;
    void Start() override;
    void Input();
    void BatchUpdate(float deltaTime) override;
    void BatchFixedUpdate(float fixedDeltaTime) override;
    void BatchLateUpdate(float) override {}
    void TurnBack(float fixedDeltaTime);

    float Power() const override { return throttle; }
};

}  // namespace Orvan::Kel::FPS
