/*
 * Turns look input into pitch on one transform and yaw on another. Input first moves two target
 * rotations, rotationCamera and rotationCharacter, and the transforms are then eased towards them,
 * so a turn shows over several frames. Start or ResetView must first line the targets up with the
 * transforms, or the view would drift to a stale target. The player's look only rescales the
 * input, while the flying look also banks.
 */
#include "game/player/CameraLookInf.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/PrefInfo.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void CameraLookInf::Start() {
    if (pitchTrans) rotationCamera = pitchTrans->localRotation();
    if (targetTrans) rotationCharacter = targetTrans->localRotation();
}

void CameraLookInf::ResetView() {
    rotationCamera = rotationCharacter = eng::Quaternion::identity;
    if (pitchTrans) pitchTrans->SetLocalRotation(rotationCamera);
    if (targetTrans) targetTrans->SetLocalRotation(rotationCharacter);
}

// The angle is read from the half-angle form with atan2, so a rotation of half a turn (w = 0)
// clamps to the nearer limit instead of dividing by zero. The result is not normalised:
// transforms normalise what they are given.
eng::Quaternion CameraLookInf::ClampAxis(eng::Quaternion q, int axis, eng::Vector2 limits) {
    float* components[3] = {&q.x, &q.y, &q.z};
    // Flipping to w >= 0 keeps the angle within half a turn either way: a turn of 300 degrees has
    // w = -0.87 and reads as -60.
    const float sign = q.w < 0 ? -1.0f : 1.0f;  // q and -q are the same rotation
    const float c = *components[axis] * sign, w = q.w * sign;
    float angle = 2 * std::atan2(c, w) * eng::Mathf::Rad2Deg;
    angle = eng::Mathf::Clamp(angle, limits.x, limits.y);
    // The other two components are divided by w to match the w = 1 set below; with w near zero
    // they are dropped.
    const float scale = w > 0.0001f ? 1 / w : 0;
    for (int i = 0; i < 3; ++i) *components[i] = i == axis ? 0 : *components[i] * sign * scale;
    *components[axis] = std::tan(0.5f * angle * eng::Mathf::Deg2Rad);
    // With w at 1 the axis component is the tangent of the half angle: 60 degrees clamped to a
    // limit of 45 gives tan(22.5) = 0.41.
    q.w = 1;
    return q;
}

eng::Quaternion CameraLookInf::Clamp(eng::Quaternion rotation) const { return ClampAxis(rotation, 0, yClamp); }

eng::Vector2 CameraLookInf::LookAxis() {
    const PlayerInput* input = PlayerInput::instance.get();
    // A zero look still passes through the easing, so a turn under way finishes after the cursor
    // is released.
    if (!input || !input->cursorLocked) return eng::Vector2::zero;
    return input->inputData.axisLook;
}

void CameraLookInf::ConsumeLook() {
    if (PlayerInput* input = PlayerInput::instance.get(); input && input->isUsingUI) input->inputData.axisLook = eng::Vector2::zero;
}

void CameraLookInf::EasePitch() {
    if (!pitchTrans) return;
    // Clamped so that a long frame lands on the target: at speed 25, 0.02 s covers half the
    // remaining way and 0.05 s would give 1.25.
    const float t = eng::Mathf::Clamp01(eng::Time::deltaTime() * interpolationSpeed);
    // Clamped again because the slerp starts from the transform's own rotation, which may lie
    // outside the limits.
    pitchTrans->SetLocalRotation(Clamp(eng::Quaternion::Slerp(pitchTrans->localRotation(), rotationCamera, t)));
}

void CameraLookInf::EaseYaw() {
    if (!targetTrans) return;
    const float t = eng::Mathf::Clamp01(eng::Time::deltaTime() * interpolationSpeed);
    targetTrans->SetLocalRotation(eng::Quaternion::Slerp(targetTrans->localRotation(), rotationCharacter, t));
}

// Positive look y tilts up, which is a negative turn about x.
void CameraLookInf::Turn(float yawDegrees, float pitchDegrees) {
    // The target itself is clamped; otherwise input past the limit would pile up and have to be
    // undone before the view moved back.
    rotationCamera = Clamp(rotationCamera * eng::Quaternion::AngleAxis(-pitchDegrees, eng::Vector3::right));
    rotationCharacter = rotationCharacter * eng::Quaternion::AngleAxis(yawDegrees, eng::Vector3::up);
    EasePitch();
    EaseYaw();
    // Comes after the look has been read, so that under isUsingUI the same delta is not applied
    // again next frame.
    ConsumeLook();
}

void CameraLookInf::UpdateCamLook() {
    const eng::Vector2 look = LookAxis();
    Turn(look.x * sensitivity.x, look.y * sensitivity.y);
}

void CameraLookPlayer::UpdateCamLook() {
    const PlayerController* player = PlayerController::instance.get();
    const float scale = PrefInfo::Sensitivity() * (player ? player->LookMultiplier() : 1.0f);
    const eng::Vector2 look = LookAxis();
    Turn(look.x * scale * sensitivity.x, look.y * scale * sensitivity.y);
}

void CameraLookFly::Start() {
    // Must come first: it fills rotationCharacter, from which the heading is read.
    CameraLookInf::Start();
    heading_ = rotationCharacter.eulerAngles().y;
}

// A look that steers the aircraft takes up the pose the aircraft has now instead of turning it.
void CameraLookFly::ResetView() {
    if (limitYaw) {
        CameraLookInf::ResetView();
        return;
    }
    if (pitchTrans) rotationCamera = pitchTrans->localRotation();
    if (!targetTrans) return;
    rotationCharacter = targetTrans->localRotation();
    heading_ = rotationCharacter.eulerAngles().y;
    // UpdateCamLook rebuilds rotationCharacter from heading_ and bank_, so both have to match the
    // present pose or the aircraft would swing away. A z of 350 is fine, as the clamp reads it as
    // -10.
    bank_ = eng::Quaternion::AngleAxis(rotationCharacter.eulerAngles().z, eng::Vector3::forward);
}

// Moves the targets only, without banking or easing; the next UpdateCamLook carries the transforms
// there. The heading wraps, so 350 plus 20 becomes 10.
void CameraLookFly::Steer(float yawDegrees, float pitchDegrees) {
    rotationCamera = Clamp(rotationCamera * eng::Quaternion::AngleAxis(-pitchDegrees, eng::Vector3::right));
    if (limitYaw) rotationCharacter = ClampX(rotationCharacter * eng::Quaternion::AngleAxis(yawDegrees, eng::Vector3::up));
    else heading_ = eng::Mathf::Repeat(heading_ + yawDegrees, 360);
}

void CameraLookFly::UpdateCamLook() {
    const eng::Vector2 look = LookAxis();
    const float yaw = look.x * sensitivity.x;
    rotationCamera = Clamp(rotationCamera * eng::Quaternion::AngleAxis(look.y * -sensitivity.y, eng::Vector3::right));
    if (limitYaw) {
        rotationCharacter = ClampX(rotationCharacter * eng::Quaternion::AngleAxis(yaw, eng::Vector3::up));
        // The same input rolls the craft the opposite way about its forward axis: a yaw of 5 adds
        // a roll of -5, within the bank limits.
        rotationCharacter = ClampZ(rotationCharacter * eng::Quaternion::AngleAxis(-yaw, eng::Vector3::forward));
    } else {
        // The clamps read a rotation about one axis, so heading and bank are kept apart.
        heading_ = eng::Mathf::Repeat(heading_ + yaw, 360);
        // The clamp leaves w at 1 and so a length above 1; bank_ is carried from frame to frame,
        // hence the normalising.
        bank_ = ClampZ(bank_ * eng::Quaternion::AngleAxis(-yaw, eng::Vector3::forward)).normalized();
        // Heading stands on the left so that it turns about the upright axis; the other way round,
        // the bank would tilt that axis.
        rotationCharacter = eng::Quaternion::AngleAxis(heading_, eng::Vector3::up) * bank_;
    }
    EasePitch();
    EaseYaw();
    ConsumeLook();
}

}  // namespace Orvan::Kel::FPS
