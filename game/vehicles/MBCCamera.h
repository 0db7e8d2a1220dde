#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "game/core/FloatRange.h"

namespace Orvan::Kel::FPS {

class MotorBikeController;

// The motorbike's chase rig: it trails the bike's direction of travel with a damping that
// tightens with speed, tilts with speed and slope, lets a finger off the controls orbit it, and
// pulls the camera in front of whatever blocks the view. The rig sits at the bike; the pivot
// holds the camera behind and above it, looking back at the rig.
class MBCCamera : public eng::Component {
public:
    static constexpr int MAX_FINGERS = 10;

    eng::Ref<eng::Transform> cameraPivotTransform;
    eng::Ref<eng::Transform> cameraTransform;  // first child of the pivot when not set
    bool useOcclusion = true;
    eng::LayerMask occlusionLayerMask = eng::Physics::ALL_LAYERS;
    float rotationDamping = 3;
    float distance = 6, side = 0, height = 3;
    FloatRange pitchRange{0, 0};
    eng::Ref<MotorBikeController> target;
    eng::Vector3 currentForward, targetForward;
    float addedLookPitch = 0, addedLookYaw = 0;
    float speedLookPitch = 0, targetSpeedLookPitch = 0;
    float maxTargetSpeedLookPitch = 15;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetTarget(MotorBikeController* bike);
    void SetCameraPosition(float s, float h, float d);
    void SetDistance(float d) { SetCameraPosition(side, height, d); }
    void SetSide(float d) { SetCameraPosition(d, height, distance); }
    void SetHeight(float d) { SetCameraPosition(side, d, distance); }
    void ResetState() { ResetRotation(); }
    void ResetRotation() { speedLookPitch = addedLookPitch = addedLookYaw = 0; }
    void ResetState(float d, float s, float h) {
        ResetRotation();
        SetCameraPosition(s, h, d);
    }
    void SetMaxTargetLookPitch(float value) { maxTargetSpeedLookPitch = value; }

    bool HasFingers() const;

private:
    struct Finger {
        int id = 0;
        bool down = false;
        eng::Vector2 point;
    };
    void ReadTouches(float dt);
    Finger* FindFinger(int id);
    void Occlude(eng::Vector3 from);

    std::array<Finger, MAX_FINGERS> fingers_{};
};

}  // namespace Orvan::Kel::FPS
