/*
 * Forwards the static queries and settings to the active BulletWorld, which is looked up afresh at
 * each use, so no state is held here. Without a world, writes are dropped, settings read as their
 * defaults and queries find nothing. The short forms funnel into a fuller overload, and the ones
 * that reach the world first turn the trigger choice into a plain bool with HitsTriggers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;

namespace {

const Vector3 DEFAULT_GRAVITY{0, -9.81f, 0};

// UseGlobal reads the world's flag at the moment of the query; the other two values override it,
// Collide giving true and Ignore false.
bool HitsTriggers(const BulletWorld& world, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// Declared early because the definition stands at the end of the file; both unnamed namespace
// blocks are the same namespace within one source file.
uint32_t IdOf(const Collider& collider);

}  // namespace

Vector3 Physics::gravity() {
    const BulletWorld* world = BulletWorld::Active();
    return world ? world->gravity : DEFAULT_GRAVITY;
}

void Physics::SetGravity(Vector3 gravity) {
    if (BulletWorld* world = BulletWorld::Active()) {
        // The value goes to two places: gravity() reads this field and Bullet keeps its own, so
        // both must be written together.
        world->gravity = gravity;
        world->dynamics().setGravity(detail::ToBt(gravity));
    }
}

bool Physics::queriesHitTriggers() {
    const BulletWorld* world = BulletWorld::Active();
    return !world || world->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (BulletWorld* world = BulletWorld::Active()) world->queriesHitTriggers = hit;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    BulletWorld* world = BulletWorld::Active();
    // The test of world comes first because HitsTriggers dereferences it; with no world `hit` is
    // left as the caller passed it.
    return world && world->Raycast(origin, direction, maxDistance, mask, HitsTriggers(*world, triggers), hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    BulletWorld* world = BulletWorld::Active();
    if (!world) return 0;
    return world->RaycastAll(ray.origin, ray.direction, maxDistance, mask, HitsTriggers(*world, triggers), results);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits(64);
    for (;;) {
        const int count = RaycastNonAlloc(ray, hits, maxDistance, mask, triggers);
        // Only a count below the buffer size proves that nothing was cut off; a full buffer is
        // ambiguous. With 300 hits the passes use 64, 256 and then 1024 slots, and the last is
        // trimmed to 300. With exactly 64 hits a second pass is needed to confirm them.
        if (static_cast<size_t>(count) < hits.size()) {
            hits.resize(static_cast<size_t>(count));
            return hits;
        }
        hits.resize(hits.size() * 4);  // the buffer may have cut hits off: ask again with room
    }
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask, QueryTriggerInteraction triggers) {
    const Vector3 line = end - start;
    const float length = line.magnitude();
    // The length test guards the division: equal end points return false. From (0, 0, 0) to (0, 0,
    // 5) the ray gets direction (0, 0, 1) and maximum distance 5, so nothing beyond `end` is hit.
    return length > 0 && Raycast(start, line / length, hit, length, mask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, LayerMask mask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> results;
    OverlapSphere(centre, radius, results, mask, triggers);
    return results;
}

void Physics::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& results, LayerMask mask,
                            QueryTriggerInteraction triggers) {
    // Cleared before the world is looked up, so a reused list never keeps colliders of an earlier
    // query when there is no world.
    results.clear();
    if (BulletWorld* world = BulletWorld::Active())
        world->OverlapSphere(centre, radius, mask, HitsTriggers(*world, triggers), results);
}

int Physics::OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Collider*> results, LayerMask mask,
                                   QueryTriggerInteraction triggers) {
    BulletWorld* world = BulletWorld::Active();
    return world ? world->OverlapSphere(centre, radius, mask, HitsTriggers(*world, triggers), results) : 0;
}

bool Physics::CheckSphere(Vector3 centre, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    BulletWorld* world = BulletWorld::Active();
    return world && world->CheckSphere(centre, radius, mask, HitsTriggers(*world, triggers));
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // The pair is passed on as ids, not pointers, and GetIgnoreCollision must build its key
    // through the same IdOf to find it.
    if (BulletWorld* world = BulletWorld::Active()) world->SetIgnored(IdOf(a), IdOf(b), ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    const BulletWorld* world = BulletWorld::Active();
    return world && world->IsIgnored(IdOf(a), IdOf(b));
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world is told whether layers collide, the opposite of `ignore`, hence the negation here
    // and again in GetIgnoreLayerCollision.
    if (BulletWorld* world = BulletWorld::Active()) world->SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    const BulletWorld* world = BulletWorld::Active();
    // Layers outside 0 to LAYER_COUNT - 1 are answered here as not ignored, before they can reach
    // the world's lookup.
    if (!world || layerA < 0 || layerB < 0 || layerA >= LayerMask::LAYER_COUNT || layerB >= LayerMask::LAYER_COUNT)
        return false;
    return !world->LayersCollide(layerA, layerB);
}

void Physics::SyncTransforms() {
    if (BulletWorld* world = BulletWorld::Active()) world->SyncTransforms(true);
}

namespace {
uint32_t IdOf(const Collider& collider) { return BulletWorld::IdOf(collider); }
}  // namespace

}  // namespace eng
