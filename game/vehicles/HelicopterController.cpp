#include "game/vehicles/HelicopterController.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void HelicopterController::Awake() {
    trans = &transform();
    rb = GetComponent<eng::Rigidbody>();
    rotateVector = eng::Vector3::up;
}

// The centre of mass is wired after creation, so it is taken on the first frame.
void HelicopterController::Start() {
    if (rb && centerOfMass) rb->SetCenterOfMass(centerOfMass->localPosition());
}

void HelicopterController::Input() {
    const PlayerInput* input = PlayerInput::instance.get();
    if (!input) return;
    const InputData& data = input->inputData;
    throttle = data.jump ? 1.0f : 0.0f;
    roll = data.axisMove.x;
    pitch = data.axisMove.y;
    yaw = data.axisLook.x;
}

void HelicopterController::BatchUpdate(float deltaTime) {
    if (!canControl) return;
    Input();
    if (mainTrans) mainTrans->Rotate(rotateVector * (rotationSpeed * deltaTime));
}

void HelicopterController::BatchFixedUpdate(float fixedDeltaTime) {
    if (!canControl || !rb) return;
    const eng::Transform& lift = root ? *root : transform();
    const eng::Transform& body = transform();
    const float lifting = AboveCeiling(body.position()) ? 0.0f : throttle;
    rb->AddForce(lift.up() * (lifting * speed), eng::ForceMode::Impulse);
    rb->AddTorque(body.right() * (pitch * responsive));
    rb->AddTorque(body.forward() * (-roll * responsive));
    rb->AddTorque(body.up() * (yaw * responsive));
    TurnBack(fixedDeltaTime);
}

// Past the edge of the airspace the nose swings round toward the middle of the map and the drift
// bends after it, so a helicopter flown out comes back on the stick that took it out.
void HelicopterController::TurnBack(float fixedDeltaTime) {
    const eng::Vector3 at = transform().position();
    const float step = TURN_BACK_RATE * fixedDeltaTime;
    const float turn = TurnHome(at, transform().forward(), step);
    if (turn != 0) {
        const eng::Vector3 spin = rb->angularVelocity();
        rb->SetAngularVelocity({spin.x, turn * eng::Mathf::Deg2Rad / fixedDeltaTime, spin.z});
    }
    const eng::Vector3 velocity = rb->velocity();
    if (const float bend = TurnHome(at, velocity, step); bend != 0)
        rb->SetVelocity(eng::Quaternion::AngleAxis(bend, eng::Vector3::up) * velocity);
}

}  // namespace Orvan::Kel::FPS
