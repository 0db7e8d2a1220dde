#pragma once
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "game/core/FloatRange.h"
#include "game/player/CameraLookInf.h"

namespace Orvan::Kel::FPS {

class TankEngineController;

// The tank's orbit view and the turret's aim: a drag turns a rig about the tank's camera point,
// and every frame the point under the screen's aiming mark (two thirds up, over the barrel, not
// the centre) becomes the turret's target. It is the tank's look, so the camera controller runs it
// only while someone drives; it reads the shared look input, which on a phone is the finger on
// the look area rather than the first finger down (usually the stick's).
class TankCameraController : public CameraLookInf {
public:
    static constexpr float AIM_RANGE = 1000;
    static constexpr float AIM_VIEWPORT_Y = 0.66666f;
    static constexpr float TURN_RATE = 1.4f;  // degrees per unit of look

    eng::Ref<eng::Transform> cameraTransform;  // the rig's first child, which the camera follows
    float distance = 6, side = 0, height = 3, pitchAngle = 0;
    FloatRange clampPitch{-30, 40};
    eng::LayerMask layerMask;
    eng::Ref<TankEngineController> target;
    eng::Ref<eng::Transform> cachedTransform;  // the rig
    eng::Ref<eng::Transform> cameraFollowPoint;
    float pitch = 0, yaw = 0;
    eng::Vector3 aimPos;  // last point handed to the turret

    void SetTarget(TankEngineController* controller);
    void SetCameraPosition(float s, float h, float d, float pitchDegrees);
    void SetDistance(float d) { SetCameraPosition(side, height, d, pitchAngle); }
    void SetSide(float s) { SetCameraPosition(s, height, distance, pitchAngle); }
    void SetHeight(float h) { SetCameraPosition(side, h, distance, pitchAngle); }

    void Start() override;
    void UpdateCamLook() override;
    // Behind the tank at the pitch it was built with, whatever way the hull faces.
    void ResetView() override;

private:
    float restPitch_ = 0;
};

}  // namespace Orvan::Kel::FPS
