#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/FloatRange.h"

namespace Orvan::Kel::FPS {

class TankGun;

// One turret: a yaw pivot carrying a pitch pivot carrying a gun, turned toward an aim point at
// limited speeds and within a pitch range.
struct AimingGun {
    eng::Ref<eng::Transform> turretYawRotator;
    eng::Ref<eng::Transform> turretPitchRotator;
    eng::Ref<TankGun> gun;
    float pitchSpeed = 25;  // degrees per second
    float yawSpeed = 25;
    FloatRange cannonClampPitchRange;  // positive tilts down
    float pitch = 0;
    float yaw = 0;

    void Update(eng::Vector3 aimPos, float deltaTime);
};

class TankTurretController : public eng::Component {
public:
    std::vector<AimingGun> aimingGuns;
    eng::Ref<TankGun> cannonGun;
    eng::Ref<TankGun> machineGun;  // carried, fired by nothing yet

    // Once a frame from the tank camera: where the screen's aiming point lands.
    void SetAimingPosition(eng::Vector3 aimPos);
};

}  // namespace Orvan::Kel::FPS
