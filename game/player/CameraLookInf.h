#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Orvan::Kel::FPS {

// First-person look: the look axis yaws `targetTrans` and pitches `pitchTrans` within `yClamp`,
// both easing toward their targets so touch deltas do not look jerky. The camera controller
// turns the current look once per frame, after every other update.
class CameraLookInf : public eng::Component {
public:
    eng::Vector2 sensitivity{1, 1};  // degrees per unit of look axis
    eng::Vector2 yClamp{-60, 60};    // pitch limits in degrees
    float interpolationSpeed = 25;
    eng::Quaternion rotationCharacter;
    eng::Quaternion rotationCamera;
    eng::Ref<eng::Transform> pitchTrans;   // optional
    eng::Ref<eng::Transform> targetTrans;  // the body that yaws

    void Start() override;
    virtual void UpdateCamLook();

    void LookSensivity(float sen) { sensitivity = {sen, sen}; }
    // Back to rest, looking along the vehicle's heading: a vehicle's view starts so on entry,
    // however it was left.
    virtual void ResetView();
    eng::Quaternion Clamp(eng::Quaternion rotation) const;

    // A rotation about one axis (0 x, 1 y, 2 z) held within `limits` degrees. Finite for every
    // rotation, also one turned half a circle.
    static eng::Quaternion ClampAxis(eng::Quaternion rotation, int axis, eng::Vector2 limits);

protected:
    // This frame's look axis, or zero while the cursor is free.
    static eng::Vector2 LookAxis();
    // Consumes a touch delta so it turns the view once.
    static void ConsumeLook();
    void EasePitch();
    void EaseYaw();
    void Turn(float yawDegrees, float pitchDegrees);
};

// The player's look, scaled by the stored "Sensitivity" setting and, while aiming, by the scope.
class CameraLookPlayer : public CameraLookInf {
public:
    void UpdateCamLook() override;
};

// Flying vehicles: a limited yaw that also banks the view against the turn.
class CameraLookFly : public CameraLookInf {
public:
    eng::Vector2 xClamp{-35, 35};
    // A look that steers the aircraft itself must turn it all the way round: without the limit
    // the heading is free and only the bank keeps to `xClamp`.
    bool limitYaw = true;

    void Start() override;
    void UpdateCamLook() override;
    void ResetView() override;
    // Turns the view (and what it steers) as a drag would, by degrees of yaw and of pitch up.
    void Steer(float yawDegrees, float pitchDegrees);
    eng::Quaternion ClampX(eng::Quaternion rotation) const { return ClampAxis(rotation, 1, xClamp); }
    eng::Quaternion ClampZ(eng::Quaternion rotation) const { return ClampAxis(rotation, 2, xClamp); }

private:
    float heading_ = 0;  // degrees, while the yaw is free
    eng::Quaternion bank_;
};

}  // namespace Orvan::Kel::FPS
