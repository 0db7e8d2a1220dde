/*
 * Copies the pose of the collider's wheel onto this object in LateUpdate, and leaves the transform
 * alone when no collider is set.
 */
#include "game/vehicles/WheelModel.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace Orvan::Kel::FPS {

void WheelModel::LateUpdate() {
    const eng::WheelCollider* collider = wheel.get();
    if (!collider) return;
    eng::Vector3 position;
    eng::Quaternion rotation;
    collider->GetWorldPose(position, rotation);
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace Orvan::Kel::FPS
