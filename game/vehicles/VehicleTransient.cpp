/*
 * Carries a vehicle's trailing view through a portal crossing. `Teleport` turns the chase
 * directions, remembers both gates and subscribes `TrailThroughEntry`, which then runs each time
 * the cameras have been posed. That handler moves the view to the entry side until a check fails,
 * when `Forget` unsubscribes it and drops the gates.
 */
#include "game/vehicles/VehicleTransient.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/player/CameraController.h"
#include "game/player/Interactable.h"
#include "game/vehicles/MBCCamera.h"
#include "game/vehicles/MotorBikeController.h"
#include "game/vehicles/VehicleSeat.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::FPS {

void VehicleTransient::Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) {
    // Taken before the base call changes the rotation: from yaw 0 to yaw 90 it is a quarter turn
    // about up.
    const eng::Quaternion turn = rotation * eng::Quaternion::Inverse(transform().rotation());
    SimpleTransient::Teleport(position, rotation, entry, exit);
    if (MBCCamera* chase = GetComponentInChildren<MBCCamera>()) {
        chase->currentForward = turn * chase->currentForward;
        chase->targetForward = turn * chase->targetForward;
    }
    if (MotorBikeController* bike = GetComponent<MotorBikeController>()) bike->rearWheelFrictionEffect.lastSkidMark = -1;
    entry_ = &entry;
    exit_ = &exit;
    // Removed first, so a second crossing while the view still trails leaves one subscription.
    eng::RenderSystem::onCamerasPosed.Remove(this);
    eng::RenderSystem::onCamerasPosed.Add(this, [this] { TrailThroughEntry(); });
}

// The callback holds a bare `this`, so it must not stay subscribed past the component's active
// life.
void VehicleTransient::OnDisable() { Forget(); }

void VehicleTransient::Forget() {
    eng::RenderSystem::onCamerasPosed.Remove(this);
    entry_.reset();
    exit_.reset();
}

// While the line from the vehicle back to the driver's view passes the exit's surface, the view
// is put where that place is seen through the pair; once the view is through too, it is left be.
void VehicleTransient::TrailThroughEntry() {
    const eng::Transform* entry = entry_.get();
    const eng::Transform* exit = exit_.get();
    const CameraController* cameras = CameraController::instance.get();
    eng::Camera* camera = cameras ? cameras->cameraWorld.get() : nullptr;
    const Interactable* seat = GetComponent<Interactable>();
    const Portal::PortalTransition* gate = exit ? exit->GetComponentInParent<Portal::PortalTransition>() : nullptr;
    if (!entry || !gate || !camera || !seat || !VehicleSeat::IsOccupied(*seat)) return Forget();
    eng::Transform& view = camera->transform();
    const eng::Vector3 from = exit->InverseTransformPoint(Position());
    const eng::Vector3 to = exit->InverseTransformPoint(view.position());
    // In the exit's space its surface is z = 0, so a product of zero or more means the two ends
    // are not on opposite sides.
    if (from.z * to.z >= 0) return Forget();
    // Opposite signs keep the divisor from zero. With from.z = 2 and to.z = -6 the fraction is
    // 0.25, a quarter of the way to the view.
    const eng::Vector3 on = eng::Vector3::Lerp(from, to, from.z / (from.z - to.z));
    if (std::abs(on.x) > gate->planeSize.x / 2 || std::abs(on.y) > gate->planeSize.y / 2) return Forget();
    eng::Vector3 position = view.position();
    eng::Quaternion rotation = view.rotation();
    // Exit comes first: the pose is carried back from the exit to the entry.
    Portal::PortalTransition::CalculateTransformation(*exit, *entry, position, rotation);
    view.SetPositionAndRotation(position, rotation);
}

}  // namespace Orvan::Kel::FPS
