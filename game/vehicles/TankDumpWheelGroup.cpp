#include "game/vehicles/TankDumpWheelGroup.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace Orvan::Kel::FPS {

void TankDumpWheelGroup::FixedUpdate() {
    // Degrees this step per radian per second of the copied wheel. A smaller wheel under the same
    // belt turns faster, by the ratio of the radii.
    const float k = eng::Mathf::Rad2Deg * eng::Time::fixedDeltaTime() * radiusRatio;
    const eng::Transform& frame = transform();
    if (const eng::Rigidbody* copied = replicateWheelLeft.get()) {
        const float turn = -k * frame.InverseTransformDirection(copied->angularVelocity()).x;
        scrollLeft += turn;
        if (wheelLeft) wheelLeft->Rotate(eng::Vector3::right, turn);
    }
    if (const eng::Rigidbody* copied = replicateWheelRight.get()) {
        const float turn = k * frame.InverseTransformDirection(copied->angularVelocity()).x;
        scrollRight += turn;
        if (wheelRight) wheelRight->Rotate(eng::Vector3::right, turn);
    }
}

}  // namespace Orvan::Kel::FPS
