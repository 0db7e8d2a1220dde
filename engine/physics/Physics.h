#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// Queries and settings of the active PhysicsWorld. Without one, queries find nothing.
// Conventions:
// - every query takes a layer mask, by default every layer but IGNORE_RAYCAST_LAYER, and hits
//   triggers unless told otherwise (queriesHitTriggers, true by default);
// - a ray or line that starts inside a collider does not report that collider;
// - ray lengths are cut at 1,000,000 m; distances and normals are exact for boxes, spheres and
//   capsules, and meshes report the triangle hit (either face);
// - RaycastNonAlloc fills at most the buffer, one hit per collider, nearest first;
// - OverlapSphere reports each collider once, nearest first (distance from the centre to the
//   collider's closest point; ties by creation order), exact for any radius.
class Physics {
public:
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr LayerMask DEFAULT_RAYCAST_LAYERS = LayerMask::FromBits(~(1u << IGNORE_RAYCAST_LAYER));
    static constexpr LayerMask ALL_LAYERS = LayerMask::FromBits(~0u);
    static constexpr float INFINITE = std::numeric_limits<float>::infinity();

    static Vector3 gravity();  // (0, -9.81, 0) by default
    static void SetGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = INFINITE,
                        LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITE,
                        LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE,
                        LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
    }
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = INFINITE,
                               LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE,
                                              LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills `results` (cleared first) without allocating once it has grown.
    static void OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& results,
                              LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results,
                                     LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 centre, float radius, LayerMask mask = DEFAULT_RAYCAST_LAYERS,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The pair stops colliding (and raising callbacks); kept while both colliders exist, across
    // deactivation.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Normally automatic; exposed for code that moved many transforms and queries in a loop.
    static void SyncTransforms();
};

}  // namespace eng
