/*
 * Moves an object through a portal so that its chosen reference point, which need not be its
 * pivot, lands on the given position, and turns its velocities from the entry's frame into the
 * exit's. Start looks up the body and renderer that Position reads, and Teleport measures its
 * offset with Position. If the chosen component is missing, the pivot stands in for it.
 */
#include "game/world/SimpleTransient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Orvan::Kel::Portal {

namespace {

// Through the portal a direction turns half round about the surface's up axis.
eng::Vector3 Carry(eng::Vector3 world, const eng::Transform& entry, const eng::Transform& exit) {
    const eng::Vector3 local = entry.InverseTransformDirection(world);
    // A local velocity of (1, 2, -5) comes out as (-1, 2, 5): what went in against the entry's
    // forward axis leaves along the exit's, and the upward part is kept.
    return exit.TransformDirection({-local.x, local.y, -local.z});
}

}  // namespace

void SimpleTransient::Start() {
    body = GetComponent<eng::Rigidbody>();
    attachedRenderer = GetComponentInChildren<eng::Renderer>();
}

eng::Vector3 SimpleTransient::Position() const {
    switch (teleportOriginType) {
        case TeleportOriginType::RigibodyCenterOfMass:
            if (const eng::Rigidbody* own = body.get()) return own->worldCenterOfMass();
            break;
        case TeleportOriginType::RendererBoundsCenter:
            if (const eng::Renderer* shown = attachedRenderer.get()) return shown->bounds().center;
            break;
        case TeleportOriginType::TransformPivot: break;
    }
    return transform().position();
}

// Turned about the crossing point, so a body whose point is off its pivot lands where it should.
void SimpleTransient::Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) {
    eng::Transform& own = transform();
    // Read before the transform changes, because Position depends on it. With the pivot 1 below
    // the point, the offset is (0, -1, 0); a half turn about z makes it (0, 1, 0), so the pivot
    // ends 1 above `position`.
    const eng::Vector3 offset = own.position() - Position();
    const eng::Quaternion turn = rotation * eng::Quaternion::Inverse(own.rotation());
    own.SetPositionAndRotation(position + turn * offset, rotation);
    eng::Rigidbody* moving = body.get();
    if (!rigidBody || !moving) return;
    moving->SetVelocity(Carry(moving->velocity(), entry, exit));
    moving->SetAngularVelocity(Carry(moving->angularVelocity(), entry, exit));
}

}  // namespace Orvan::Kel::Portal
