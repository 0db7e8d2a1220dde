#include "game/vehicles/VehicleTransient.h"

#include "engine/core/Transform.h"
#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MotorBikeController.h"

namespace Orvan::Kel::FPS {

void VehicleTransient::Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) {
    const eng::Quaternion turn = rotation * eng::Quaternion::Inverse(transform().rotation());
    SimpleTransient::Teleport(position, rotation, entry, exit);
    if (MBCCamera* chase = GetComponentInChildren<MBCCamera>()) {
        chase->currentForward = turn * chase->currentForward;
        chase->targetForward = turn * chase->targetForward;
    }
    if (MotorBikeController* bike = GetComponent<MotorBikeController>()) bike->rearWheelFrictionEffect.lastSkidMark = -1;
}

}  // namespace Orvan::Kel::FPS
