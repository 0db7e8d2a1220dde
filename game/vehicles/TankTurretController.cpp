/*
 * Turns each gun's two pivots towards a world point, a limited step per call. SetAimingPosition
 * passes the point and the frame time to every AimingGun, which keeps its own yaw and pitch
 * between calls.
 */
#include "game/vehicles/TankTurretController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Orvan::Kel::FPS {

namespace {

float Step(float error, float maxStep) { return eng::Mathf::Sign(error) * std::min(std::fabs(error), maxStep); }

}  // namespace

void AimingGun::Update(eng::Vector3 aimPos, float dt) {
    if (!turretYawRotator || !turretPitchRotator) return;
    const eng::Vector3 inYaw = turretYawRotator->InverseTransformPoint(aimPos);
    const eng::Vector3 inPitch = turretPitchRotator->InverseTransformPoint(aimPos);
    const float yawErr = std::atan2(inYaw.x, inYaw.z) * eng::Mathf::Rad2Deg;
    const float pitchErr = cannonClampPitchRange.Clamp(-std::atan2(inPitch.y, inPitch.z) * eng::Mathf::Rad2Deg);
    yaw += Step(yawErr, yawSpeed * dt);
    pitch = std::clamp(pitch + Step(pitchErr, pitchSpeed * dt), cannonClampPitchRange.min, cannonClampPitchRange.max);
    // Writes whole local rotations, so any other turn given to the pivots is lost.
    turretYawRotator->SetLocalEulerAngles({0, yaw, 0});
    turretPitchRotator->SetLocalEulerAngles({pitch, 0, 0});
}

void TankTurretController::SetAimingPosition(eng::Vector3 aimPos) {
    const float dt = eng::Time::deltaTime();
    for (AimingGun& aiming : aimingGuns) aiming.Update(aimPos, dt);
}

}  // namespace Orvan::Kel::FPS
