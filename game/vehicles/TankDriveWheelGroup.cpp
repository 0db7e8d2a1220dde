/*
 * Start works out the wheel spin that matches the drive's top speed. Each frame Update copies
 * torque, brake drag and the scaled spin limit from the drive into fields, and each physics step
 * FixedUpdate applies those fields to the wheel bodies. With stablize on, Start also records the
 * wheels' sideways positions and Update puts them back.
 */
#include "game/vehicles/TankDriveWheelGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/TankEngineController.h"

namespace Orvan::Kel::FPS {

void TankDriveWheelGroup::Start() {
    controlScript = GetComponentInParent<TankEngineController>();
    // Rim speed is spin times radius, so a top speed of 9 on a radius of 0.3 needs 30 rad/s; the
    // radius must not be zero.
    if (const TankEngineController* drive = controlScript.get()) maxAngVelocity = drive->maxSpeed / radius;
    if (!stablize) return;
    for (auto [wheels, data] : {std::pair{&leftWheels, &stablizeDataLeft_}, std::pair{&rightWheels, &stablizeDataRight_}})
        for (const auto& wheel : *wheels)
            if (wheel) {
                eng::Transform& t = wheel->transform();
                data->push_back({&t, t.localEulerAngles(), t.localPosition().x});
            }
}

void TankDriveWheelGroup::Update() {
    const TankEngineController* drive = controlScript.get();
    if (!drive) return;
    maxAngularVelocity = drive->speedRate * maxAngVelocity;
    angularDragLeft = useBrakeTurn ? drive->brakeDragLeft : 0;
    angularDragRight = useBrakeTurn ? drive->brakeDragRight : 0;
    torqueLeft = driveFlag ? drive->leftTorque : 0;
    torqueRight = driveFlag ? drive->rightTorque : 0;
    for (const auto* data : {&stablizeDataLeft_, &stablizeDataRight_})
        for (const WheelStablizeData& wheel : *data)
            if (wheel.target) {
                // Only x is restored, which leaves the wheel's other two axes free to move.
                eng::Vector3 p = wheel.target->localPosition();
                p.x = wheel.beginPositionX;
                wheel.target->SetLocalPosition(p);
            }
}

// The spin limit is what holds the tank to its speed and, at 0, stops it: the wheels' grip on the
// ground brakes the hull.
void TankDriveWheelGroup::Drive(eng::Rigidbody& wheel, float torque, float drag) const {
    wheel.SetMaxAngularVelocity(std::max(0.0f, maxAngularVelocity));
    wheel.SetAngularDrag(drag);
    wheel.AddRelativeTorque({torque, 0, 0});
}

void TankDriveWheelGroup::FixedUpdate() {
    // The drive mirrors its left torque, so negating it here gives both sides the same sign when
    // driving straight: -(-torque) on the left, +torque on the right.
    for (const auto& wheel : leftWheels)
        if (wheel) Drive(*wheel, -torqueLeft, angularDragLeft);
    for (const auto& wheel : rightWheels)
        if (wheel) Drive(*wheel, torqueRight, angularDragRight);
}

}  // namespace Orvan::Kel::FPS
