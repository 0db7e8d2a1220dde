// Pair filtering, materials, and turning Bullet's manifolds into enter and exit callbacks.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng::detail {

namespace {

constexpr float TOUCH_DISTANCE = 0.01f;  // solid pairs this close count as touching

// Puts the smaller id in the upper half, so the order of the arguments does not matter: (7, 3) and
// (3, 7) both give 3 << 32 | 7. ForgetCollider and ForgetPairs take the two halves apart again.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}

// A body made of one shape has no compound children to filter: its pairs are filtered here.
const ColliderState* LoneShape(const btCollisionObject* object) {
    auto* body = static_cast<const BodyState*>(object->getUserPointer());
    if (body->solids.empty() || object->getCollisionShape() != body->solids.front()->shape.get()) return nullptr;
    return body->solids.front();
}

// The collider a collision object (and, for a body, a compound child index) stands for.
ColliderState* Resolve(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == TAG_COLLIDER) return static_cast<ColliderState*>(object->getUserPointer());
    if (object->getUserIndex() != TAG_BODY) return nullptr;
    auto* body = static_cast<BodyState*>(object->getUserPointer());
    // Checked before the index, since a lone shape is not a compound child and its index need not
    // be valid.
    if (const ColliderState* lone = LoneShape(object)) return const_cast<ColliderState*>(lone);
    if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
    return body->solids[static_cast<size_t>(childIndex)];
}



bool IsMover(BodyKind kind) { return kind != BodyKind::Static; }

// Whether two objects' kinds can produce a response or an event at all.
bool KindsInteract(BodyKind a, bool triggerA, BodyKind b, bool triggerB) {
    if (triggerA || triggerB) return IsMover(a) || IsMover(b);
    return a == BodyKind::Dynamic || b == BodyKind::Dynamic;
}

}  // namespace

// Bullet asks this when two bounds start to overlap, so a refused pair costs no detailed collision
// test. Layers and ignored pairs belong to colliders, so a compound body cannot be judged as a
// whole: such a pair passes here if the kinds interact, and ChildPairAllowed then decides for each
// pair of children.
struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(BulletWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        const bool body0 = o0->getUserIndex() == TAG_BODY, body1 = o1->getUserIndex() == TAG_BODY;
        auto kindOf = [](const btCollisionObject* o) {
            return static_cast<const btRigidBody*>(o)->isKinematicObject() ? BodyKind::Kinematic : BodyKind::Dynamic;
        };
        if (body0 && body1) {
            if (!KindsInteract(kindOf(o0), false, kindOf(o1), false)) return false;
            const ColliderState* a = LoneShape(o0);
            const ColliderState* b = LoneShape(o1);
            return !a || !b || world.PairAllowed(*a, *b);
        }
        if (body0 || body1) {
            const btCollisionObject* bodyObject = body0 ? o0 : o1;
            auto* other = static_cast<ColliderState*>((body0 ? o1 : o0)->getUserPointer());
            // A body does not meet a collider of its own, such as a trigger it carries.
            if (other->body == static_cast<BodyState*>(bodyObject->getUserPointer())) return false;
            if (!KindsInteract(kindOf(bodyObject), false, other->kind, other->trigger)) return false;
            const ColliderState* lone = LoneShape(bodyObject);
            return !lone || world.PairAllowed(*lone, *other);
        }
        auto* a = static_cast<ColliderState*>(o0->getUserPointer());
        auto* b = static_cast<ColliderState*>(o1->getUserPointer());
        // The null check matters: two colliders without a body both have null here, and that does
        // not make them part of the same one.
        if (a->body && a->body == b->body) return false;
        return KindsInteract(a->kind, a->trigger, b->kind, b->trigger) && world.PairAllowed(*a, *b);
    }
    BulletWorld& world;
};

namespace {

// Compound children are filtered one pair at a time: layers and ignore pairs are per collider.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    BulletWorld* world = BulletWorld::Active();
    auto* a = static_cast<ColliderState*>(s0->getUserPointer());
    auto* b = static_cast<ColliderState*>(s1->getUserPointer());
    if (!world || !a || !b || s0->isCompound() || s1->isCompound()) return true;
    return world->PairAllowed(*a, *b);
}

// Falls back to a default material when no collider is found. The fallback is static so that the
// returned reference stays valid.
const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* wrap, int index) {
    static const PhysicMaterial fallback;
    const ColliderState* state = Resolve(wrap->getCollisionObject(), index);
    if (!state && wrap->getCollisionShape()) state = static_cast<ColliderState*>(wrap->getCollisionShape()->getUserPointer());
    return state && state->collider ? state->collider->material() : fallback;
}

// Runs when Bullet adds a contact point and overwrites the friction and restitution it derived
// from the two objects. Those come from a single material per body, whereas this looks up the
// colliders that really touch and applies their combine modes.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    // Children arrive with their own shape in the wrapper; that resolves first.
    auto materialOf = [](const btCollisionObjectWrapper* w, int index) -> const PhysicMaterial& {
        if (w->getCollisionShape() && !w->getCollisionShape()->isCompound() &&
            w->getCollisionObject()->getUserIndex() == TAG_BODY) {
            if (auto* state = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer());
                state && state->collider)
                return state->collider->material();
        }
        return MaterialOf(w, index);
    };
    const PhysicMaterial& a = materialOf(w0, index0);
    const PhysicMaterial& b = materialOf(w1, index1);
    point.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
    point.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

}  // namespace

// The pair cache keeps a raw pointer to the filter, so filter_ has to live as long as the cache
// can call it. The three callbacks are globals of Bullet shared by all worlds in the process, not
// settings of this one.
void BulletWorld::InstallFilters() {
    filter_ = std::make_unique<OverlapFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gContactAddedCallback = CombineMaterials;
}

// The matrix is kept symmetric, so a lookup works in either order: for layers 3 and 5, bit 5
// changes in row 3 and bit 3 in row 5. Layers out of range are ignored.
void BulletWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= LayerMask::LAYER_COUNT || b >= LayerMask::LAYER_COUNT) return;
    if (collide) {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
    // Pairs already in the cache are dropped by the filter on their next check; contacts end now.
    for (ColliderState* state : colliders_)
        if (state->object && (state->layer == a || state->layer == b))
            world_->getPairCache()->cleanProxyFromPairs(state->object->getBroadphaseHandle(), dispatcher_.get());
    // A body can hold solids on several layers, and they have no object of their own, so all
    // bodies are cleaned rather than searching for those affected.
    for (BodyState* body : bodies_)
        world_->getPairCache()->cleanProxyFromPairs(body->body->getBroadphaseHandle(), dispatcher_.get());
}

void BulletWorld::SetIgnored(uint32_t a, uint32_t b, bool ignore) {
    if (a == b) return;
    if (ignore) ignored_.insert(PairKey(a, b));
    else ignored_.erase(PairKey(a, b));
    // Existing contacts between the two must end now: drop their cached pairs.
    for (ColliderState* state : colliders_) {
        if (state->id != a && state->id != b) continue;
        // A solid inside a compound has no object of its own, so its body's is used. That also
        // drops the body's cached contacts with other things, which Bullet builds again on the
        // next step.
        btCollisionObject* object = state->object ? state->object.get() : state->body ? state->body->body.get() : nullptr;
        if (object && object->getBroadphaseHandle())
            world_->getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), dispatcher_.get());
    }
}

// The empty test spares the lookup in the usual case where nothing is ignored; this runs for many
// pairs.
bool BulletWorld::IsIgnored(uint32_t a, uint32_t b) const { return !ignored_.empty() && ignored_.count(PairKey(a, b)); }

// The single rule for layers and ignored pairs. OverlapFilter and ChildPairAllowed both use it, so
// whole objects and compound children are judged alike.
bool BulletWorld::PairAllowed(const ColliderState& a, const ColliderState& b) const {
    return LayersCollide(a.layer, b.layer) && !IsIgnored(a.id, b.id);
}

// Removes the ignore entries that name this id in either half of the key. The iterator comes from
// erase where an entry goes, as the erased one is no longer valid.
void BulletWorld::ForgetCollider(uint32_t id) {
    for (auto it = ignored_.begin(); it != ignored_.end();)
        it = (uint32_t(*it >> 32) == id || uint32_t(*it) == id) ? ignored_.erase(it) : std::next(it);
}

// Drops the pairs without an event. GatherContacts finds exits by comparing triggers_ with the new
// list, so a forgotten pair gives no TriggerExit, and if the two still overlap later they count as
// entering again.
void BulletWorld::ForgetPairs(uint32_t id) {
    auto involves = [id](const PairRecord& p) { return uint32_t(p.key >> 32) == id || uint32_t(p.key) == id; };
    std::erase_if(touching_, involves);
    std::erase_if(triggers_, involves);
}

namespace {

// `stepsBack` 0 is the velocity before this step, 1 before the previous one.
Vector3 VelocityAt(const ColliderState& state, Vector3 point, int stepsBack) {
    if (state.kind == BodyKind::Controller) return static_cast<const CharacterController*>(state.collider)->velocity();
    if (!state.body) return Vector3::zero;
    const btRigidBody& rigid = *state.body->body;
    const bool dynamic = state.kind == BodyKind::Dynamic;
    const BodyState& body = *state.body;
    const Vector3 linear = !dynamic ? FromBt(rigid.getLinearVelocity())
                           : stepsBack == 0 ? body.preStepVelocity : body.previousPreStepVelocity;
    const Vector3 angular = !dynamic ? FromBt(rigid.getAngularVelocity())
                            : stepsBack == 0 ? body.preStepAngularVelocity : body.previousPreStepAngularVelocity;
    return linear + Vector3::Cross(angular, point - FromBt(rigid.getCenterOfMassPosition()));
}

}  // namespace

// Builds this step's sorted lists of touching pairs and compares them with the previous step's. A
// pair found only in the new list gives an enter event, and a trigger pair found only in the old
// one gives an exit; solid pairs that part give no event. Nothing is sent from here: Deliver works
// through events_ afterwards, so callbacks do not run while the manifolds and lists are being
// read.
void BulletWorld::GatherContacts() {
    touchingNext_.clear();
    triggersNext_.clear();
    events_.clear();
    contacts_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btManifoldPoint& first = manifold->getContactPoint(0);
        // The child index of the first contact names the collider for the whole manifold.
        ColliderState* a = Resolve(manifold->getBody0(), first.m_index0);
        ColliderState* b = Resolve(manifold->getBody1(), first.m_index1);
        if (!a || !b || a == b) continue;
        const bool trigger = a->trigger || b->trigger;
        // Bullet creates points slightly before surfaces meet. A gap of 0.005 counts as touching
        // for solids, while a trigger needs a distance of zero or less.
        const float limit = trigger ? 0.0f : TOUCH_DISTANCE;
        bool touching = false;
        for (int j = 0; j < count && !touching; ++j) touching = manifold->getContactPoint(j).getDistance() <= limit;
        if (!touching) continue;
        // Bullet may list the two bodies in either order. Ordering by id makes a pair's record the
        // same from step to step.
        if (a->id > b->id) std::swap(a, b);
        (trigger ? triggersNext_ : touchingNext_).push_back({PairKey(a->id, b->id), a->collider, b->collider, i});
    }
    auto sortUnique = [](std::vector<PairRecord>& pairs) {
        std::sort(pairs.begin(), pairs.end());
        // Several manifolds can belong to one pair of colliders; one record remains, so the pair
        // gives a single event with the contacts of that manifold.
        pairs.erase(std::unique(pairs.begin(), pairs.end(), [](auto& x, auto& y) { return x.key == y.key; }), pairs.end());
    };
    sortUnique(touchingNext_);
    sortUnique(triggersNext_);

    auto contains = [](const std::vector<PairRecord>& pairs, uint64_t key) {
        // Needs sorted lists. Last step's lists still are: they were sorted here, and removing
        // entries in ForgetPairs keeps their order.
        return std::binary_search(pairs.begin(), pairs.end(), PairRecord{key, {}, {}, -1});
    };
    for (const PairRecord& pair : touchingNext_) {
        if (contains(touching_, pair.key)) continue;
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(pair.manifold);
        ColliderState* a = pair.a->state_;
        ColliderState* b = pair.b->state_;
        // The ordering by id may have exchanged a and b, so which one Bullet calls body0 has to be
        // found again to orient the normals.
        const bool aIsBody0 = Resolve(manifold->getBody0(), manifold->getContactPoint(0).m_index0) == a;
        PendingEvent event{PendingEvent::Type::CollisionEnter, pair.a, pair.b, BodyOf(*a), BodyOf(*b)};
        // An index rather than a pointer, since contacts_ may still grow and move.
        event.firstContact = static_cast<uint32_t>(contacts_.size());
        const int count = manifold->getNumContacts();
        Vector3 relative;
        // The contacts are stored twice, first as a sees them and then as b does, so that Deliver
        // can hand either side a ready range without copying.
        for (int side = 0; side < 2; ++side) {
            for (int j = 0; j < count; ++j) {
                const btManifoldPoint& p = manifold->getContactPoint(j);
                const Vector3 point = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
                Vector3 normal = FromBt(p.m_normalWorldOnB);  // from body1 towards body0
                // After this the normal points towards the side it is stored for, whichever of the
                // two was body0.
                if (aIsBody0 == (side == 1)) normal = -normal;
                ColliderState* self = side == 0 ? a : b;
                ColliderState* other = side == 0 ? b : a;
                contacts_.push_back({point, normal, p.getDistance(), self->collider, other->collider});
                if (side == 0 && j == 0) {
                    // Bullet's speculative contacts may brake a body one step before it touches:
                    // the impact speed is the faster approach of the last two steps.
                    const Vector3 now = VelocityAt(*b, point, 0) - VelocityAt(*a, point, 0);
                    const Vector3 before = VelocityAt(*b, point, 1) - VelocityAt(*a, point, 1);
                    // If a body came in at 5 m/s and was already slowed to 1 m/s before this step,
                    // the 5 is reported. The value is b's velocity minus a's.
                    relative = std::fabs(Vector3::Dot(before, normal)) > std::fabs(Vector3::Dot(now, normal)) ? before : now;
                }
            }
        }
        event.contactCount = static_cast<uint32_t>(count);
        event.relativeVelocity = relative;
        events_.push_back(event);
    }
    for (const PairRecord& pair : triggersNext_)
        if (!contains(triggers_, pair.key))
            events_.push_back({PendingEvent::Type::TriggerEnter, pair.a, pair.b, BodyOf(*pair.a->state_), BodyOf(*pair.b->state_)});
    for (const PairRecord& pair : triggers_)
        if (!contains(triggersNext_, pair.key)) {
            // A collider may have gone or lost its state since the last step; then no exit is
            // reported for the pair.
            auto* sa = pair.a ? pair.a->state_ : nullptr;
            auto* sb = pair.b ? pair.b->state_ : nullptr;
            if (sa && sb) events_.push_back({PendingEvent::Type::TriggerExit, pair.a, pair.b, BodyOf(*sa), BodyOf(*sb)});
        }
    // The new lists become the reference for the next step, and the old buffers are reused once
    // cleared.
    std::swap(touching_, touchingNext_);
    std::swap(triggers_, triggersNext_);
}

namespace {

template <class Call>
void SendTo(GameObject& object, uint32_t bit, Call&& call) {
    const auto& components = object.components();
    // Goes by index and reads the size again each time, because a callback may add components and
    // make the list move, which would invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if ((component->callbacks() & bit) && component->isActiveAndEnabled()) call(*component);
    }
}

// The collider's object, then its body's object when that is another one.
template <class Call>
void SendToSide(Collider& self, Rigidbody* body, uint32_t bit, Call&& call) {
    SendTo(self.gameObject(), bit, call);
    // Without the comparison, a collider on the same object as its body would get the callback
    // twice.
    if (body && &body->gameObject() != &self.gameObject()) SendTo(body->gameObject(), bit, call);
}

}  // namespace

void BulletWorld::Deliver() {
    for (const PendingEvent& event : events_) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.a : event.b).get();
            Collider* other = (side == 0 ? event.b : event.a).get();
            // Checked again for each side, because the first side's callback may have disabled or
            // destroyed either collider; the second side then hears nothing. The same test means
            // that a collider that is disabled by now gets no exit callback.
            if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) break;
            Rigidbody* selfBody = (side == 0 ? event.bodyA : event.bodyB).get();
            Rigidbody* otherBody = (side == 0 ? event.bodyB : event.bodyA).get();
            switch (event.type) {
                case PendingEvent::Type::CollisionEnter: {
                    Collision collision;
                    collision.collider = other;
                    collision.rigidbody = otherBody;
                    // The transform is the body's where there is one, while gameObject below is
                    // the object of the collider itself.
                    collision.transform = otherBody ? &otherBody->transform() : &other->transform();
                    collision.gameObject = &other->gameObject();
                    // Turned round for the second side, so each receiver sees the other's velocity
                    // relative to its own.
                    collision.relativeVelocity = side == 0 ? event.relativeVelocity : -event.relativeVelocity;
                    // Side 1 reads the second half: with firstContact 4 and count 2, side 0 gets
                    // entries 4 and 5 and side 1 gets 6 and 7. The span points into contacts_,
                    // which the next GatherContacts clears, so a callback that wants to keep
                    // contacts must copy them.
                    collision.contacts = std::span<const ContactPoint>(
                        contacts_.data() + event.firstContact + (side == 0 ? 0 : event.contactCount), event.contactCount);
                    SendToSide(*self, selfBody, CALLBACK_ON_COLLISION_ENTER,
                               [&](Component& c) { c.OnCollisionEnter(collision); });
                    break;
                }
                case PendingEvent::Type::TriggerEnter:
                    SendToSide(*self, selfBody, CALLBACK_ON_TRIGGER_ENTER, [&](Component& c) { c.OnTriggerEnter(*other); });
                    break;
                case PendingEvent::Type::TriggerExit:
                    SendToSide(*self, selfBody, CALLBACK_ON_TRIGGER_EXIT, [&](Component& c) { c.OnTriggerExit(*other); });
                    break;
            }
        }
    }
}

}  // namespace eng::detail
