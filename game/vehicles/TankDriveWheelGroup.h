#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

class TankEngineController;

// Hands the drive's per-side torque, speed limit and brake drag to the road wheels, which push
// the tank through their grip on the ground.
class TankDriveWheelGroup : public eng::Component {
public:
    struct WheelStablizeData {
        eng::Ref<eng::Transform> target;
        eng::Vector3 beginEulerAngles;
        float beginPositionX = 0;
    };

    std::vector<eng::Ref<eng::Rigidbody>> leftWheels, rightWheels;
    bool stablize = false;  // hold each wheel at its sideways place
    bool driveFlag = true;
    float radius = 0.3f;
    bool useBrakeTurn = true;

    float maxAngularVelocity = 0;
    float angularDragLeft = 0, angularDragRight = 0;
    float torqueLeft = 0, torqueRight = 0;
    float maxAngVelocity = 0;  // wheel spin at the drive's top speed, rad/s
    eng::Ref<TankEngineController> controlScript;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Drive(eng::Rigidbody& wheel, float torque, float drag) const;

    std::vector<WheelStablizeData> stablizeDataLeft_, stablizeDataRight_;
};

}  // namespace Orvan::Kel::FPS
