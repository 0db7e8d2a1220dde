/*
 * Poses a two-level rig: the outer transform takes position, yaw and pitch, while its child holds
 * a fixed local offset. `Start` resolves the child before placing it and saves the rest pitch that
 * `ResetView` restores. `SetTarget` supplies the follow point, and without it or the rig
 * `UpdateCamLook` returns early, leaving the look input unconsumed and the turret's aim as it was.
 */
#include "game/vehicles/TankCameraController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/vehicles/TankEngineController.h"
#include "game/vehicles/TankTurretController.h"

namespace Orvan::Kel::FPS {

void TankCameraController::Start() {
    CameraLookInf::Start();
    if (cachedTransform && !cameraTransform && cachedTransform->childCount() > 0) cameraTransform = cachedTransform->GetChild(0);
    SetCameraPosition(side, height, distance, pitchAngle);
    restPitch_ = pitch;
}

void TankCameraController::ResetView() {
    pitch = restPitch_;
    if (const TankEngineController* tank = target.get()) yaw = tank->transform().eulerAngles().y;
}

void TankCameraController::SetTarget(TankEngineController* controller) {
    target = controller;
    // Taken from the controller once, so a later change to its `cameraPoint` needs another call
    // here.
    cameraFollowPoint = controller ? controller->cameraPoint.get() : nullptr;
}

void TankCameraController::SetCameraPosition(float s, float h, float d, float pitchDegrees) {
    side = s;
    height = h;
    distance = d;
    pitchAngle = pitchDegrees;
    // Distance runs backwards along the rig's z: the defaults put the child at (0, 3, -6).
    if (cameraTransform) cameraTransform->SetLocalPositionAndRotation({s, h, -d}, eng::Quaternion::Euler(pitchDegrees, 0, 0));
}

void TankCameraController::UpdateCamLook() {
    eng::Transform* rig = cachedTransform.get();
    if (!rig || !cameraFollowPoint) return;
    const eng::Vector2 look = LookAxis();
    // Subtracted, so a positive look.y lowers the angle: 10 units at sensitivity 1 take off 14
    // degrees, held within `clampPitch`.
    pitch = clampPitch.Clamp(pitch - TURN_RATE * look.y * sensitivity.y);
    yaw += TURN_RATE * look.x * sensitivity.x;
    ConsumeLook();
    rig->SetPositionAndRotation(cameraFollowPoint->position(), eng::Quaternion::Euler(pitch, yaw, 0));

    // Through the point the camera follows rather than the camera itself, which the camera rig
    // poses later in the frame: the aim is this frame's view, not the last one's.
    if (!cameraTransform) return;
    const eng::Camera* camera = eng::Camera::main();
    const float fov = camera ? camera->fieldOfView : 60.0f;
    // Height of the aiming mark on a plane one unit ahead: at 60 degrees, 0.577 * 0.333 gives
    // about 0.19.
    const float up = std::tan(fov * 0.5f * eng::Mathf::Deg2Rad) * (2 * AIM_VIEWPORT_Y - 1);
    const eng::Ray ray(cameraTransform->position(), cameraTransform->rotation() * eng::Vector3(0, up, 1));
    // Start past the tank, so the ray does not find the tank itself.
    const eng::Vector3 start = ray.origin + ray.direction * distance;
    eng::RaycastHit hit;
    // A miss still yields a far point, so the turret has a target every frame.
    aimPos = eng::Physics::Raycast(start, ray.direction, hit, AIM_RANGE, layerMask) ? hit.point
                                                                                    : start + ray.direction * AIM_RANGE;
    if (TankEngineController* tank = target.get())
        if (TankTurretController* turret = tank->turretController.get()) turret->SetAimingPosition(aimPos);
}

}  // namespace Orvan::Kel::FPS
