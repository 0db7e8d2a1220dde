/*
 * Tries places for a new object until its box meets no loose body: first the point itself, then
 * rings of growing radius, where each spot is first set down on the floor. It compares bounding
 * boxes, not exact shapes, so it may pass over a spot that would just fit. Nothing is moved here;
 * the caller gets a position. One collider list per thread serves both for measuring the object
 * and for each overlap query, so the box must be complete before the search starts.
 */
#include "game/sandbox/SpawnRoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int RINGS = 3;
constexpr int SPOTS_PER_RING = 8;
constexpr float GAP = 0.15f;         // metres left between neighbours
constexpr float STEP_HEIGHT = 1.0f;  // how far above or below the point a spot beside may lie
constexpr float TOUCH = 0.98f;       // boxes that merely touch are not inside one another

// The first solid collider sets `out` and later ones widen it; starting from a default box could
// draw in space the object does not fill. On false `out` is untouched.
bool SolidBounds(const eng::GameObject& spawned, std::vector<eng::Collider*>& colliders, eng::Bounds& out) {
    spawned.GetComponentsInChildren(colliders);
    bool any = false;
    for (const eng::Collider* collider : colliders) {
        if (collider->isTrigger()) continue;
        if (any)
            out.Encapsulate(collider->bounds());
        else
            out = collider->bounds();
        any = true;
    }
    return any;
}

// Whether a loose body other than the spawned object's own reaches into `box`.
bool Crowded(const eng::GameObject& spawned, const eng::Bounds& box, std::vector<eng::Collider*>& near) {
    // The radius is the box's half diagonal, so the sphere takes in its corners: extents of 1, 1,
    // 1 give about 1.73. The box test below sorts out the surplus.
    eng::Physics::OverlapSphere(box.center, box.extents.magnitude(), near, eng::Physics::ALL_LAYERS,
                                eng::QueryTriggerInteraction::Ignore);
    const eng::Bounds inner(box.center, box.size() * TOUCH);
    for (const eng::Collider* collider : near) {
        const eng::Rigidbody* body = collider->attachedRigidbody();
        // Colliders without a body or with a kinematic one do not count, so a wall never makes a
        // spot crowded. The object's own parts are skipped, or it would block itself.
        if (!body || body->isKinematic() || collider->transform().IsChildOf(spawned.transform())) continue;
        if (inner.Intersects(collider->bounds())) return true;
    }
    return false;
}

}  // namespace

eng::Vector3 FreeRoomNear(const eng::GameObject& spawned, eng::Vector3 point, eng::LayerMask ground) {
    static thread_local std::vector<eng::Collider*> colliders;  // kept: a spawn from a pool allocates nothing
    eng::Bounds box;
    if (!SolidBounds(spawned, colliders, box)) return point;
    // The box need not be centred on the object's position. For one 2 m tall with its position at
    // the feet, each trial box is lifted by 1 m.
    const eng::Vector3 offset = box.center - spawned.transform().position();
    // Distance from ring to ring, by the wider horizontal side: extents of 0.4 and 0.3 give 0.8 +
    // 0.15 = 0.95.
    const float pitch = 2 * std::max(box.extents.x, box.extents.z) + GAP;
    for (int ring = 0; ring <= RINGS; ++ring) {
        // 8, 16 and 24 spots keep the spacing along the rings equal as they widen. With the point
        // itself that makes at most 49 tries.
        const int spots = ring == 0 ? 1 : SPOTS_PER_RING * ring;
        for (int i = 0; i < spots; ++i) {
            const float angle = 2 * eng::Mathf::PI * static_cast<float>(i) / static_cast<float>(spots);
            eng::Vector3 spot = point + eng::Vector3{std::cos(angle), 0, std::sin(angle)} * (pitch * static_cast<float>(ring));
            if (ring > 0) {
                eng::RaycastHit hit;
                // The ray starts 1 m above the spot and ends 1 m below it. Ring 0 skips this, so a
                // free point is returned exactly as given.
                if (!eng::Physics::Raycast(spot + eng::Vector3::up * STEP_HEIGHT, eng::Vector3::down, hit, 2 * STEP_HEIGHT,
                                           ground, eng::QueryTriggerInteraction::Ignore) ||
                    (hit.rigidbody && !hit.rigidbody->isKinematic()))
                    continue;  // no floor there beside the point, or something loose on it
                spot = hit.point;
            }
            if (!Crowded(spawned, eng::Bounds(spot + offset, box.size()), colliders)) return spot;
        }
    }
    return point;
}
