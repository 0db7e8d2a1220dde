/*
 * Turns look input into the car camera's rotation. A drag adds to the pitch and yaw goals, which
 * are then eased towards; with the player interacting and the look at rest, a timer runs instead
 * and, once it is past the pause, the target swings round to the car's heading.
 */
#include "game/vehicles/CameraLookCar.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/CarDrive.h"

namespace Orvan::Kel::FPS {

void CameraLookCar::UpdateCamLook() {
    const eng::Vector2 look = LookAxis();
    const float dt = eng::Time::deltaTime();
    rotationCamera = Clamp(rotationCamera * eng::Quaternion::AngleAxis(-look.y * sensitivity.y, eng::Vector3::right));
    rotationCharacter = rotationCharacter * eng::Quaternion::AngleAxis(look.x * sensitivity.x, eng::Vector3::up);

    const PlayerController* player = PlayerController::instance.get();
    const CarDrive* car = carController.get();
    if (player && player->interacting && look.sqrMagnitude() < 1e-8f && targetTrans) {
        if (car) {
            // Reversing looks the way the car goes: the car's heading turned half round, not its
            // inverse rotation, which mirrors the heading.
            const eng::Quaternion heading = car->transform().rotation();
            rotationCharacter = car->DriveDirection() < 0 ? heading * eng::Quaternion::AngleAxis(180, eng::Vector3::up) : heading;
        }
        if (timerAutoLook > timeAutoLook)
            targetTrans->SetRotation(eng::Quaternion::Slerp(targetTrans->rotation(), rotationCharacter,
                                                            dt * autoInterpolationSpeed));
        timerAutoLook += dt;
        // The yaw goal is read back from the target, so the next drag carries on from where the
        // camera points instead of jumping to the car's heading.
        rotationCharacter = targetTrans->localRotation();
        return;
    }
    EasePitch();
    // Any frame with a drag restarts the wait from zero.
    timerAutoLook = 0;
    EaseYaw();
    ConsumeLook();
}

}  // namespace Orvan::Kel::FPS
