/*
 * Chooses which enabled virtual camera is live and works out its pose. Enabling registers a camera
 * and stamps it with a rising number, which Live compares when priorities are equal.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Registry.h"

namespace eng {
namespace {
// Shared by all virtual cameras, so a later activation has the higher number.
std::uint64_t activationCounter = 0;
} // namespace

VirtualCamera::~VirtualCamera() { Registry<VirtualCamera>::Remove(this); }

void VirtualCamera::OnEnable() {
    activation_ = ++activationCounter;
    Registry<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() { Registry<VirtualCamera>::Remove(this); }

void VirtualCamera::MoveToTopOfPrioritySubqueue() { activation_ = ++activationCounter; }

const std::vector<VirtualCamera*>& VirtualCamera::all() { return Registry<VirtualCamera>::items(); }

// Returns null when no virtual camera is enabled.
VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : all())
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activation_ > best->activation_))
            best = camera;
    return best;
}

Vector3 VirtualCamera::PosePosition() const {
    if (Transform* target = follow.get()) return target->position() + target->rotation() * followOffset;
    return transform().position();
}

Quaternion VirtualCamera::PoseRotation() const {
    if (Transform* target = lookAt.get()) {
        // Measured from the followed position, since followOffset may place the camera away from
        // its own transform.
        const Vector3 toTarget = target->position() - PosePosition();
        // Closer than 0.0001 units there is no usable direction, so the follow target's or own
        // rotation applies.
        if (toTarget.sqrMagnitude() > 1e-8f) return Quaternion::LookRotation(toTarget);
    }
    if (Transform* target = follow.get()) return target->rotation();
    return transform().rotation();
}

} // namespace eng
