// Rigid bodies (compound of their colliders, mass properties), joints and wheels.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng::detail {

namespace {

constexpr float SLEEP_LINEAR = 0.05f;
constexpr float SLEEP_ANGULAR = 0.05f;

// RebuildBody uses this to weight the centre of mass and to share out the mass, so it works from
// the scaled shape. A mesh counts as zero, which RebuildBody raises to 1e-9 before dividing by the
// total.
float Volume(const ColliderState& state) {
    const WorldShape& w = state.world;
    constexpr float PI = 3.14159265f;
    switch (w.kind) {
        case ColliderShape::Kind::Box: return 8 * w.halfExtents.x * w.halfExtents.y * w.halfExtents.z;
        case ColliderShape::Kind::Sphere: return 4.0f / 3.0f * PI * w.radius * w.radius * w.radius;
        case ColliderShape::Kind::Capsule:
            // Cylinder and two half spheres as one product: radius 0.5 and half segment 0.5 give
            // pi * 0.25 * (1 + 0.667), about 1.31.
            return PI * w.radius * w.radius * (2 * w.halfSegment + 4.0f / 3.0f * w.radius);
        case ColliderShape::Kind::Mesh: return 0;
    }
    return 0;
}

// A body moving more than its own thickness in a step sweeps a sphere inside its shape first,
// so a fall from any height meets the ground instead of tunnelling through it.
void EnableContinuousCollision(btRigidBody& rigid, bool hasShape) {
    if (!hasShape) {
        rigid.setCcdMotionThreshold(0);
        return;
    }
    btVector3 lo, hi;
    rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // Half the thinnest side of the bounds: a 0.2 x 1 x 1 box gives about 0.1, and so a swept
    // sphere of radius 0.08. The 0.01 floor is there because a threshold of zero would switch
    // Bullet's sweep off.
    const float thinnest = std::max(std::min({half.x(), half.y(), half.z()}), 0.01f);
    rigid.setCcdMotionThreshold(thinnest);
    rigid.setCcdSweptSphereRadius(thinnest * 0.8f);
}

}  // namespace

// ---- bodies ------------------------------------------------------------------------------

void BulletWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.state_) return;
    for (const auto& component : rigidbody.gameObject().components())
        if (auto* other = dynamic_cast<Rigidbody*>(component.get()); other && other != &rigidbody && other->state_) {
            Log::Error("'", rigidbody.name(), "' already has a Rigidbody; the second one is ignored.");
            return;
        }
    auto* body = new BodyState;
    body->owner = this;
    body->rigidbody = &rigidbody;
    body->transform = &rigidbody.transform();
    // Set before RebindSubtree: FindBody passes over a Rigidbody whose state_ is null, so the
    // colliders would not find this body.
    rigidbody.state_ = body;
    body->shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, body->shape.get());
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_linearSleepingThreshold = SLEEP_LINEAR;
    info.m_angularSleepingThreshold = SLEEP_ANGULAR;
    body->body = std::make_unique<btRigidBody>(info);
    body->body->setUserIndex(TAG_BODY);
    body->body->setUserPointer(body);
    // Keeps addRigidBody from overwriting the body's gravity with the world's; Step and
    // ApplyBodyProperties set it per body from useGravity.
    body->body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->body->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    bodies_.push_back(body);
    world_->addRigidBody(body->body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    RebindSubtree(rigidbody.transform());
    // Needed even after the rebind, which rebuilds only when it finds a solid collider to bind: a
    // body without any still has to get its pose, mass and flags.
    RebuildBody(*body);
    MarkHot(*body);
    body->body->setLinearVelocity(ToBt(rigidbody.velocity_));
    // Equal step poses tell PlaceForDrawing that there is no motion to blend yet.
    body->previousStep = body->lastStep = body->drawn = {body->transform->position(), body->transform->rotation()};
    body->body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
    // UpdateJoints clears this flag even when it skips a joint because a body is not registered
    // yet, so a new body must raise it again for the joints that were waiting.
    for (JointState* joint : joints_) joint->joint->dirty_ = true;
}

void BulletWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyState* body = rigidbody.state_;
    if (!body) return;
    // Constraints keep references to their bodies, so those touching this one go before it is
    // deleted. The joints stay registered and dirty, and UpdateJoints tries them again at the next
    // step.
    for (JointState* joint : joints_)
        if (joint->bodyA == body->body.get() || joint->bodyB == body->body.get()) {
            world_->removeConstraint(joint->constraint.get());
            joint->constraint.reset();
            joint->bodyA = joint->bodyB = nullptr;
            joint->joint->dirty_ = true;
        }
    world_->removeRigidBody(body->body.get());
    // drawn_ holds raw pointers to bodies. Putting the transforms back to their simulated poses
    // empties the list while this body still exists.
    if (std::any_of(drawn_.begin(), drawn_.end(), [body](const Drawn& d) { return d.body == body; })) RestoreDrawn();
    std::erase_if(hot_, [body](const Watch& w) { return w.body == body; });
    bodies_.erase(std::find(bodies_.begin(), bodies_.end(), body));
    rigidbody.state_ = nullptr;
    // Its colliders fall back to a parent's body or become static.
    std::vector<ColliderState*> members = std::move(body->solids);  // the body goes: no copy
    members.insert(members.end(), body->triggers.begin(), body->triggers.end());
    for (ColliderState* state : members) {
        if (state->object) {
            world_->removeCollisionObject(state->object.get());
            state->object.reset();
        }
        state->body = nullptr;
        state->inCompound = false;
    }
    // When the body's object goes inactive (a pooled object put away) its colliders, all below
    // it, leave right after: rebinding them as statics would build and drop an object for each.
    const bool staying = rigidbody.gameObject().activeInHierarchy();
    delete body;
    if (staying)
        for (ColliderState* state : members) BindCollider(*state);
}

// A changed shape needs the full rebuild; mass, constraints, gravity or kind need only
// ApplyBodyProperties, which keeps the compound and the centre of mass.
void BulletWorld::RefreshBody(Rigidbody& rigidbody, bool shapeChanged) {
    if (BodyState* body = rigidbody.state_) {
        if (shapeChanged) RebuildBody(*body);
        else ApplyBodyProperties(*body);
    }
}

void BulletWorld::RebindSubtree(Transform& root) {
    std::vector<Collider*> found;
    root.gameObject().GetComponentsInChildren<Collider>(found);
    for (Collider* collider : found) {
        ColliderState* state = collider->state_;
        if (state && FindBody(*collider) != state->body) {
            UnbindCollider(*state);
            BindCollider(*state);
        }
    }
}

// Measures the solids against the transform, finds the centre of mass, then builds a compound
// around that centre, because Bullet puts a rigid body's origin at its centre of mass. The body
// leaves the world while its shape is swapped and is added again with fresh broadphase data.
void BulletWorld::RebuildBody(BodyState& body) {
    body.dirty = false;
    Rigidbody& rb = *body.rigidbody;
    Transform& t = rb.transform();
    const Pose transformPose{t.position(), t.rotation()};
    body.transformPose = transformPose;
    const Pose inverseTransform = transformPose.Inverse();

    // Shape poses relative to the transform, and the volume-weighted centre.
    float totalVolume = 0;
    Vector3 weighted;
    for (ColliderState* state : body.solids) {
        const Pose shapePose = ShapePoseOf(*state->transform, state->desc);
        state->transformPose = {state->transform->position(), state->transform->rotation()};
        state->local = inverseTransform * shapePose;
        // The floor keeps flat or mesh shapes from making totalVolume zero, since the weighted sum
        // and the mass shares are divided by it.
        const float volume = std::max(Volume(*state), 1e-9f);
        totalVolume += volume;
        weighted += state->local.position * volume;
    }
    // Volume 1 at x = 0 and volume 3 at x = 4 give a centre at x = 12 / 4 = 3. A custom centre is
    // taken as it is, in the transform's space.
    body.centerOfMass = rb.customCenterOfMass_ ? rb.centerOfMass_
                        : totalVolume > 0      ? weighted / totalVolume
                                               : Vector3::zero;

    const float mass = std::max(rb.mass(), 1e-7f);
    Vector3 inertia;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionShape* used = nullptr;
    if (body.solids.empty()) {
        shape = std::make_unique<btEmptyShape>();
        inertia = Vector3::one * (mass * 0.4f * 0.25f);  // a 0.5 m sphere's
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        for (size_t i = 0; i < body.solids.size(); ++i) {
            ColliderState* state = body.solids[i];
            state->local.position -= body.centerOfMass;
            // Children go in in the order of solids: SyncCollider uses the index in that list as
            // the child index.
            compound->addChildShape(ToBt(state->local), state->shape.get());
            // Parallel-axis sum of the children's inertia, kept diagonal in the body's axes.
            const float share = mass * std::max(Volume(*state), 1e-9f) / totalVolume;
            btVector3 childInertia(0, 0, 0);
            state->shape->calculateLocalInertia(share, childInertia);
            const btMatrix3x3 r(ToBt(state->local.rotation));
            const Vector3 d = state->local.position;
            for (int axis = 0; axis < 3; ++axis) {
                float rotated = 0;
                // Diagonal of R * I * R^T: a quarter turn about z swaps the child's x and y
                // inertia.
                for (int k = 0; k < 3; ++k) rotated += r[axis][k] * r[axis][k] * childInertia[k];
                // Squared distance from the axis: d = (3, 4, 0) about x gives 25 - 9 = 16, so a
                // share of 2 kg adds 32.
                const float offsetSq = d.sqrMagnitude() - d[axis] * d[axis];
                inertia[axis] += rotated + share * offsetSq;
            }
        }
        // One shape at the centre of mass needs no compound: Bullet's direct pair algorithms are faster.
        Pose& only = body.solids.front()->local;
        // The compound is still kept in body.shape, so SyncCollider can tell that a lone shape is
        // in use by comparing the two pointers, and rebuild if that shape later moves. The limit
        // on the squared offset equals one micrometre.
        if (body.solids.size() == 1 && only.position.sqrMagnitude() < 1e-12f && only.rotation == Quaternion::identity &&
            body.solids.front()->desc.kind != ColliderShape::Kind::Mesh) {
            only = Pose{};
            used = body.solids.front()->shape.get();
        }
        shape = std::move(compound);
    }
    btRigidBody& rigid = *body.body;
    // Removal drops the broadphase proxy and the pairs made for the old shape, before the
    // assignment below frees that shape.
    world_->removeRigidBody(&rigid);
    body.shape = std::move(shape);
    rigid.setCollisionShape(used ? used : body.shape.get());
    EnableContinuousCollision(rigid, !body.solids.empty());
    // Stored per unit of mass, so a later mass change needs no rebuild: 0.8 at 2 kg is kept as 0.4
    // and becomes 2 at 5 kg.
    body.inertia = inertia / mass;
    rigid.setCenterOfMassTransform(ToBt(transformPose * Pose{body.centerOfMass, Quaternion::identity}));
    if (!body.solids.empty()) {
        const PhysicMaterial& material = body.solids.front()->collider->material();
        rigid.setFriction(material.dynamicFriction);
        rigid.setRestitution(material.bounciness);
    }
    // Bullet files a body as moving or fixed by its static flag when it is added, and a kinematic
    // body's zero mass raised that flag: left on, a body rebuilt while kinematic would never move
    // again once dynamic (a pooled grenade or bomb hanging where it was thrown).
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    world_->addRigidBody(&rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    ApplyBodyProperties(body);
    const Pose bodyPose = FromBt(rigid.getCenterOfMassTransform());
    for (ColliderState* state : body.solids) UpdateWorldShape(*state, bodyPose * state->local);
}

void BulletWorld::ApplyBodyProperties(BodyState& body) {
    Rigidbody& rb = *body.rigidbody;
    btRigidBody& rigid = *body.body;
    const bool dynamic = !rb.isKinematic();
    // True when Bullet's flag still disagrees with the component, so it has to be read before the
    // flags are rewritten below.
    const bool kindChanged = rigid.isKinematicObject() == dynamic;
    const Vector3 inertia = rb.customInertia_ ? rb.inertiaTensor_ : body.inertia * std::max(rb.mass(), 1e-7f);
    int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Zero mass is how Bullet marks a body as immovable, and setMassProps raises the static flag
    // for it. A dynamic body gets at least 1e-7, so a mass of zero cannot turn it static.
    rigid.setMassProps(dynamic ? std::max(rb.mass(), 1e-7f) : 0.0f, dynamic ? ToBt(inertia) : btVector3(0, 0, 0));
    const uint32_t c = rb.constraints();
    rigid.setLinearFactor(btVector3(c & FREEZE_POSITION_X ? 0 : 1, c & FREEZE_POSITION_Y ? 0 : 1, c & FREEZE_POSITION_Z ? 0 : 1));
    rigid.setAngularFactor(btVector3(c & FREEZE_ROTATION_X ? 0 : 1, c & FREEZE_ROTATION_Y ? 0 : 1, c & FREEZE_ROTATION_Z ? 0 : 1));
    rigid.updateInertiaTensor();
    // Bullet stores gravity as a force, acceleration times mass, so this follows setMassProps.
    rigid.setGravity(dynamic && rb.useGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
    if (dynamic) {
        // DISABLE_DEACTIVATION can be left only by force: activate() would not replace it, and a
        // body that was once kinematic would then never sleep.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    } else {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }
    for (ColliderState* state : body.solids) state->kind = dynamic ? BodyKind::Dynamic : BodyKind::Kinematic;
    for (ColliderState* state : body.triggers) state->kind = dynamic ? BodyKind::Dynamic : BodyKind::Kinematic;
    // Kind changes alter which pairs exist.
    if (kindChanged && rigid.getBroadphaseHandle())
        world_->getPairCache()->cleanProxyFromPairs(rigid.getBroadphaseHandle(), dispatcher_.get());
    const Pose bodyPose = FromBt(rigid.getCenterOfMassTransform());
    for (ColliderState* state : body.solids) UpdateWorldShape(*state, bodyPose * state->local);
}

// ---- joints and wheels -------------------------------------------------------------------

void BulletWorld::AddJoint(Joint& joint) {
    if (joint.state_) return;
    auto* state = new JointState;
    state->owner = this;
    state->joint = &joint;
    joint.state_ = state;
    joints_.push_back(state);
    joint.dirty_ = true;
}

void BulletWorld::RemoveJoint(Joint& joint) {
    JointState* state = joint.state_;
    if (!state) return;
    if (state->constraint) world_->removeConstraint(state->constraint.get());
    joints_.erase(std::find(joints_.begin(), joints_.end(), state));
    joint.state_ = nullptr;
    delete state;
}

void BulletWorld::UpdateJoints() {
    for (JointState* state : joints_) {
        if (!state->joint->dirty_) continue;
        state->joint->dirty_ = false;
        if (state->constraint) world_->removeConstraint(state->constraint.get());
        state->constraint.reset();
        state->bodyA = state->bodyB = nullptr;
        Rigidbody* own = state->joint->GetComponent<Rigidbody>();
        Rigidbody* other = state->joint->connectedBody();
        if (!own) {
            Log::Warning("Joint on '", state->joint->name(), "' needs a Rigidbody on its object; it holds nothing.");
            continue;
        }
        if (!own->state_ || (other && !other->state_)) continue;
        state->bodyA = own->state_->body.get();
        state->bodyB = other ? other->state_->body.get() : nullptr;
        state->constraint = CreateConstraint(*state->joint, *state->bodyA, state->bodyB);
        if (state->constraint) {
            // The second argument turns off collision between the two joined bodies.
            world_->addConstraint(state->constraint.get(), true);
            state->bodyA->activate(true);
            if (state->bodyB) state->bodyB->activate(true);
        }
    }
}

void BulletWorld::AddWheel(WheelCollider& wheel) {
    if (wheel.world_) return;
    wheel.world_ = this;
    wheels_.push_back(&wheel);
}

void BulletWorld::RemoveWheel(WheelCollider& wheel) {
    // A wheel held by another world, or by none, is left alone, so the search below finds its
    // entry.
    if (wheel.world_ != this) return;
    wheel.world_ = nullptr;
    wheels_.erase(std::find(wheels_.begin(), wheels_.end(), &wheel));
}

void BulletWorld::UpdateWheels(float dt) {
    for (WheelCollider* wheel : wheels_) wheel->Simulate(*this, dt);
}


}  // namespace eng::detail
