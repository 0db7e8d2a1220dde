// Ray, overlap and sweep queries over the broadphase with exact per-shape tests.
#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng::detail {

namespace {

// Adapts a callable to Bullet's ray traversal. The constructor hides the callable's type behind a
// function pointer and a void pointer; the callable is only referenced, so it must outlive the
// visitor.
struct RayVisitor : btBroadphaseRayCallback {
    template <class F>
    RayVisitor(Vector3 from, Vector3 to, F& f) : visit([](void* context, const btCollisionObject& o) {
                                                           (*static_cast<F*>(context))(o);
                                                       }),
                                                 context(&f) {
        const btVector3 direction = ToBt((to - from).normalized());
        // Bullet's tree reads these fields in its box tests and does not fill them in itself. A
        // zero component would divide by zero, so a huge number stands in. A ray from (0,0,0) to
        // (0,0,5) gets inverses (huge, huge, 1), signs 0 and a length limit of 5.
        for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
        m_signs[0] = m_rayDirectionInverse[0] < 0;
        m_signs[1] = m_rayDirectionInverse[1] < 0;
        m_signs[2] = m_rayDirectionInverse[2] < 0;
        m_lambda_max = direction.dot(ToBt(to - from));
    }
    bool process(const btBroadphaseProxy* proxy) override {
        visit(context, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    void (*visit)(void*, const btCollisionObject&);
    void* context;
};

struct BoxVisitor : btBroadphaseAabbCallback {
    template <class F>
    explicit BoxVisitor(F& f) : visit([](void* context, const btCollisionObject& o) { (*static_cast<F*>(context))(o); }),
                                context(&f) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(context, *static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    void (*visit)(void*, const btCollisionObject&);
    void* context;
};

// Calls `each(ColliderState&)` for every collider an object stands for.
template <class Each>
void ForColliders(const btCollisionObject& object, Each&& each) {
    // Solids of a body share one Bullet object, so a body hands over its whole list, including
    // solids nowhere near the query; the exact tests sort those out. Triggers on a body have their
    // own object and arrive through this first branch. Objects with another tag are passed over.
    if (object.getUserIndex() == TAG_COLLIDER) each(*static_cast<ColliderState*>(object.getUserPointer()));
    else if (object.getUserIndex() == TAG_BODY)
        for (ColliderState* state : static_cast<BodyState*>(object.getUserPointer())->solids) each(*state);
}

// Rays longer than this are cut: past it float precision makes distances meaningless.
constexpr float MAX_RAY_LENGTH = 1.0e6f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void FillHit(const ColliderState& state, Vector3 origin, Vector3 direction, float distance, Vector3 normal,
             RaycastHit& hit) {
    hit.point = origin + direction * distance;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = state.collider;
    hit.rigidbody = BulletWorld::BodyOf(state);
    // A hit on a body's collider reports the body's transform, even if the collider sits on a
    // child object.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : state.transform;
}

}  // namespace

// Yields candidates only: the broadphase compares bounding boxes, in no useful order, so visitors
// must run their own filter and exact test.
template <class Visit>
void BulletWorld::VisitRay(Vector3 from, Vector3 to, Visit&& visit) {
    auto each = [&](const btCollisionObject& object) { ForColliders(object, visit); };
    RayVisitor visitor(from, to, each);
    broadphase_->rayTest(ToBt(from), ToBt(to), visitor);
}

template <class Visit>
void BulletWorld::VisitBox(Vector3 lo, Vector3 hi, Visit&& visit) {
    auto each = [&](const btCollisionObject& object) { ForColliders(object, visit); };
    BoxVisitor visitor(each);
    broadphase_->aabbTest(ToBt(lo), ToBt(hi), visitor);
}

// A null ignore switches that filter off. With one given, colliders without a body still pass,
// since their null body differs from it.
bool BulletWorld::Accepts(const ColliderState& state, LayerMask mask, bool hitTriggers, const BodyState* ignore) const {
    return mask.Contains(state.layer) && (hitTriggers || !state.trigger) && (!ignore || state.body != ignore);
}

// Keeps the nearest exact hit while candidates arrive in arbitrary order. RaycastShape gets the
// best distance so far as its limit, so the search shortens with each improvement. hit is written
// only on success.
bool BulletWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, bool hitTriggers,
                          RaycastHit& hit, const BodyState* ignore, const ColliderState* ignoreCollider) {
    SyncTransforms(false);
    direction = direction.normalized();
    // The comparison is negated so that a NaN maxDistance is refused too. An infinite one passes
    // and is cut by the next statement.
    if (!Finite(origin) || !Finite(direction) || direction == Vector3::zero || !(maxDistance > 0)) return false;
    maxDistance = std::min(maxDistance, MAX_RAY_LENGTH);
    float best = maxDistance;
    const ColliderState* bestState = nullptr;
    Vector3 bestNormal;
    VisitRay(origin, origin + direction * maxDistance, [&](ColliderState& state) {
        if (!Accepts(state, mask, hitTriggers, ignore, ignoreCollider)) return;
        float distance = 0;
        Vector3 normal;
        if (!RaycastShape(state.world, origin, direction, best, distance, normal)) return;
        // The middle test admits a first hit exactly at the limit: with maxDistance 10 and a hit
        // at 10, the first test is false but nothing has been found yet. Equal distances go to the
        // lower id, so the answer does not depend on traversal order.
        if (distance < best || !bestState || (distance == best && state.id < bestState->id)) {
            best = distance;
            bestState = &state;
            bestNormal = normal;
        }
    });
    if (!bestState) return false;
    FillHit(*bestState, origin, direction, best, bestNormal, hit);
    return true;
}

int BulletWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, bool hitTriggers,
                            std::span<RaycastHit> results) {
    SyncTransforms(false);
    direction = direction.normalized();
    // The empty check also covers the slot computation below, where size() - 1 would wrap around.
    if (results.empty() || !Finite(origin) || !Finite(direction) || direction == Vector3::zero || !(maxDistance > 0))
        return 0;
    maxDistance = std::min(maxDistance, MAX_RAY_LENGTH);
    // Keep the nearest `results.size()` hits, sorted, in the caller's buffer.
    size_t count = 0;
    VisitRay(origin, origin + direction * maxDistance, [&](ColliderState& state) {
        if (!Accepts(state, mask, hitTriggers, nullptr)) return;
        float distance = 0;
        Vector3 normal;
        if (!RaycastShape(state.world, origin, direction, maxDistance, distance, normal)) return;
        if (count == results.size() && distance >= results[count - 1].distance) return;
        RaycastHit hit;
        FillHit(state, origin, direction, distance, normal, hit);
        // Insertion from the back. With a buffer of two holding 3 and 7, a hit at 5 starts at slot
        // 1 and replaces 7; a following hit at 1 moves 3 up over 5 and takes slot 0, leaving 1 and
        // 3.
        size_t slot = std::min(count, results.size() - 1);
        if (count < results.size()) ++count;
        while (slot > 0 && results[slot - 1].distance > distance) {
            results[slot] = results[slot - 1];
            --slot;
        }
        results[slot] = hit;
    });
    return static_cast<int>(count);
}

float BulletWorld::DistanceTo(const ColliderState& state, Vector3 centre) const {
    return (ClosestPointOnShape(state.world, centre) - centre).magnitude();
}

// Collects colliders whose nearest point lies within radius, the boundary included, ordered by
// distance and then id. The old content of results is dropped even when the input is refused.
void BulletWorld::OverlapSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers,
                                std::vector<Collider*>& results) {
    SyncTransforms(false);
    scratchCandidates_.clear();
    results.clear();
    if (!Finite(centre) || std::isnan(radius)) return;
    // A negative radius gives a point-sized box, and the distance test then rejects whatever it
    // finds, because a distance is never below zero.
    const Vector3 reach = Vector3::one * std::max(radius, 0.0f);
    VisitBox(centre - reach, centre + reach, [&](ColliderState& state) {
        if (!Accepts(state, mask, hitTriggers, nullptr)) return;
        const float distance = DistanceTo(state, centre);
        if (distance <= radius) scratchCandidates_.push_back({distance, state.id, state.collider});
    });
    std::sort(scratchCandidates_.begin(), scratchCandidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.distance != b.distance ? a.distance < b.distance : a.id < b.id; });
    for (const Candidate& c : scratchCandidates_) results.push_back(c.collider);
}

// Gathers the complete sorted list first, then copies as many as fit, so a short buffer gets the
// nearest ones. Five matches with room for three return 3, not 5. The vector is kept per thread to
// reuse its memory.
int BulletWorld::OverlapSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers,
                               std::span<Collider*> results) {
    static thread_local std::vector<Collider*> all;
    OverlapSphere(centre, radius, mask, hitTriggers, all);
    const size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool BulletWorld::CheckSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers) {
    SyncTransforms(false);
    if (!Finite(centre) || std::isnan(radius)) return false;
    bool found = false;
    const Vector3 reach = Vector3::one * std::max(radius, 0.0f);
    VisitBox(centre - reach, centre + reach, [&](ColliderState& state) {
        // The visitor cannot end the traversal, so found is checked first to skip the filter and
        // distance work after a match.
        if (!found && Accepts(state, mask, hitTriggers, nullptr)) found = DistanceTo(state, centre) <= radius;
    });
    return found;
}

// ---- character sweeps --------------------------------------------------------------------

namespace {

// Maps a Bullet hit back to a collider; on null the sweep drops the hit. For a compound, Bullet
// reports the child index in m_triangleIndex, which works only while the children stand in the
// same order as solids.
ColliderState* ResolveHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    if (object->getUserIndex() == TAG_COLLIDER) return static_cast<ColliderState*>(object->getUserPointer());
    if (object->getUserIndex() != TAG_BODY) return nullptr;
    auto* body = static_cast<BodyState*>(object->getUserPointer());
    if (!object->getCollisionShape()->isCompound()) return body->solids.empty() ? nullptr : body->solids.front();
    const int child = info ? info->m_triangleIndex : 0;
    if (child < 0 || child >= static_cast<int>(body->solids.size())) return nullptr;
    return body->solids[static_cast<size_t>(child)];
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(BulletWorld& w, const ColliderState& s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(s), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self.object.get()) return false;
        if (object->getUserIndex() == TAG_COLLIDER) {
            auto* other = static_cast<const ColliderState*>(object->getUserPointer());
            return !other->trigger && world.PairAllowed(self, *other);
        }
        // A body may hold several solids on different layers, so the pair check waits until
        // addSingleResult knows which one was hit.
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderState* other = ResolveHit(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!other || other->trigger || !world.PairAllowed(self, *other)) return m_closestHitFraction;
        // A surface the sweep grazes or leaves does not stop it; touching it is not a hit.
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        // A wall met head-on gives -1; a floor the capsule slides along gives about 0 and is
        // ignored. Returning the unchanged fraction lets the search go on to farther hits.
        if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;
        hit = other;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    BulletWorld& world;
    const ColliderState& self;
    btVector3 direction;
    ColliderState* hit = nullptr;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(BulletWorld& w, const ColliderState& s) : world(w), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self.object.get()) return false;
        if (object->getUserIndex() == TAG_BODY)
            return static_cast<const btRigidBody*>(object)->isKinematicObject();  // dynamic bodies give way
        auto* other = static_cast<const ColliderState*>(object->getUserPointer());
        return !other->trigger && other->kind != BodyKind::Dynamic && world.PairAllowed(self, *other);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const bool selfFirst = w0->getCollisionObject() == self.object.get();
        const btCollisionObjectWrapper* otherWrap = selfFirst ? w1 : w0;
        // For a body, the wrapper's shape is the child that was touched, and BuildShape pointed it
        // at its collider. A standalone object carries that pointer itself.
        ColliderState* other = otherWrap->getCollisionObject()->getUserIndex() == TAG_BODY
                                   ? static_cast<ColliderState*>(otherWrap->getCollisionShape()->getUserPointer())
                                   : static_cast<ColliderState*>(otherWrap->getCollisionObject()->getUserPointer());
        (void)index0;
        (void)index1;
        if (other && (other->trigger || !world.PairAllowed(self, *other))) return 0;
        // Bullet's contact distance is negative on overlap: -0.02 becomes a depth of 0.02.
        // Separated points come out negative and never beat the initial 0.
        const float depth = -point.getDistance();
        if (depth > deepest) {
            deepest = depth;
            const Vector3 normal = FromBt(point.m_normalWorldOnB);
            // The normal points from the second object toward the first, so it is flipped when
            // self is second.
            push = selfFirst ? normal : -normal;
        }
        return 0;
    }
    BulletWorld& world;
    const ColliderState& self;
    float deepest = 0;
    Vector3 push;
};

}  // namespace

// Moves the capsule's centre in a straight line with its rotation fixed. extra lengthens the test
// past the motion, so hit.distance can exceed the motion's length: motion 1 with extra 0.1 sweeps
// 1.1, and a fraction of 0.5 gives 0.55. self must have a convex shape, since the cast is
// unchecked.
bool BulletWorld::SweepCapsule(const ColliderState& self, Vector3 from, Vector3 motion, float extra, SweepHit& hit) {
    const float length = motion.magnitude();
    if (length < 1e-6f) return false;
    const Vector3 direction = motion / length;
    const float total = length + extra;
    const Quaternion rotation = self.world.pose.rotation;
    const btTransform start(ToBt(rotation), ToBt(from));
    const btTransform end(ToBt(rotation), ToBt(from + direction * total));
    SweepCallback callback(*this, self, start.getOrigin(), end.getOrigin());
    world_->convexSweepTest(static_cast<const btConvexShape*>(self.shape.get()), start, end, callback, 0);
    if (!callback.hasHit() || !callback.hit) return false;
    hit.distance = callback.m_closestHitFraction * total;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    hit.collider = callback.hit;
    return true;
}

// Resolves the deepest overlap and tests again, because a push out of one wall can lead into
// another. It stops at overlaps of 0.0001 or less, or after four pushes, and returns the position
// without writing the Transform.
Vector3 BulletWorld::Depenetrate(ColliderState& self, Vector3 position) {
    for (int iteration = 0; iteration < 4; ++iteration) {
        // contactTest takes the pose from the object itself, so the object has to be moved before
        // each test.
        self.object->setWorldTransform(btTransform(ToBt(self.world.pose.rotation), ToBt(position)));
        PenetrationCallback callback(*this, self);
        world_->contactTest(self.object.get(), callback);
        if (callback.deepest <= 1e-4f) break;
        position += callback.push * callback.deepest;
    }
    return position;
}

}  // namespace eng::detail
