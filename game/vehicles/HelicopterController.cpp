/*
 * Flies the helicopter in two stages: the frame update stores the player's input in the control
 * fields and spins the rotor, and the physics step turns those fields into lift and torque. Both
 * stop while canControl is off.
 */
#include "game/vehicles/HelicopterController.h"

#include "engine/core/Transform.h"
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

void HelicopterController::BatchFixedUpdate(float) {
    if (!canControl || !rb) return;
    // Lift follows root's up axis, or the body's own when root is unset; the torques use the
    // body's axes either way.
    const eng::Transform& lift = root ? *root : transform();
    const eng::Transform& body = transform();
    // An impulse counts in full each step: at 50 steps a second, speed 10 lifts like a steady
    // force of 500 N.
    rb->AddForce(lift.up() * (throttle * speed), eng::ForceMode::Impulse);
    rb->AddTorque(body.right() * (pitch * responsive));
    rb->AddTorque(body.forward() * (-roll * responsive));
    rb->AddTorque(body.up() * (yaw * responsive));
}

}  // namespace Orvan::Kel::FPS
