/*
 * Runs a Bullet world beneath the engine's components and keeps the two sides in step. Each step
 * reads the game's moves from the transforms, simulates, and writes the results back;
 * transformPose keeps the pose last exchanged, which tells a move by the game from one by the
 * simulation. A solid collider under a body becomes a child of that body's compound, while
 * triggers and bodiless colliders get a collision object of their own. Between steps only a watch
 * list of recently moved transforms is checked. Components, states and Bullet objects are linked
 * by raw pointers, so removal has to clear them.
 */
#include "engine/physics/detail/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace eng::detail {

namespace {

// The newest live world. Each world remembers the one before it in previous_, so destroying the
// newest brings the older one back.
BulletWorld* activeWorld = nullptr;

}  // namespace


// ---- construction ------------------------------------------------------------------------

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                             configuration_.get())) {
    world_->setGravity(ToBt(gravity));
    // Bullet then refreshes the bounds of active objects only, so the code here calls
    // updateSingleAabb for what it moves by hand.
    world_->setForceUpdateAllAabbs(false);
    world_->bodies = &bodies_;
    scratchCandidates_.reserve(OVERLAP_RESERVE);
    for (std::vector<PairRecord>* pairs : {&touching_, &touchingNext_}) pairs->reserve(CONTACT_RESERVE);
    events_.reserve(CONTACT_RESERVE);
    contacts_.reserve(2 * CONTACT_RESERVE);
    InstallFilters();
    for (uint32_t& row : layerMatrix_) row = ~0u;
    previous_ = activeWorld;
    activeWorld = this;
}

// Components may outlive the world, so their back pointers are cleared rather than left dangling.
// Constraints go before the bodies they refer to.
BulletWorld::~BulletWorld() {
    for (JointState* joint : joints_) {
        if (joint->constraint) world_->removeConstraint(joint->constraint.get());
        joint->joint->state_ = nullptr;
        delete joint;
    }
    for (ColliderState* state : colliders_) {
        if (state->object) world_->removeCollisionObject(state->object.get());
        state->collider->state_ = nullptr;
        delete state;
    }
    for (BodyState* body : bodies_) {
        world_->removeRigidBody(body->body.get());
        body->rigidbody->state_ = nullptr;
        delete body;
    }
    for (WheelCollider* wheel : wheels_) wheel->world_ = nullptr;
    if (activeWorld == this) activeWorld = previous_;
}

BulletWorld* BulletWorld::Active() { return activeWorld; }

ColliderState* BulletWorld::StateOf(const Collider& collider) { return collider.state_; }
uint32_t BulletWorld::IdOf(const Collider& collider) { return collider.id_; }
BodyState* BulletWorld::StateOf(const Rigidbody& body) { return body.state_; }
Rigidbody* BulletWorld::BodyOf(const ColliderState& state) { return state.body ? state.body->rigidbody : nullptr; }

// ---- colliders ---------------------------------------------------------------------------

void BulletWorld::AddCollider(Collider& collider) {
    if (collider.state_) return;
    auto* state = new ColliderState;
    state->owner = this;
    state->collider = &collider;
    state->transform = &collider.transform();
    state->id = collider.id_;
    collider.state_ = state;
    colliders_.push_back(state);
    BindCollider(*state);
    state->lastMovedStep = stepCount_;
    MarkHot(*state);
}

void BulletWorld::RemoveCollider(Collider& collider) {
    ColliderState* state = collider.state_;
    if (!state) return;
    // Unbinding first takes the shape out of the body's compound, which only points at it, before
    // the state that owns it is deleted. The watch list and colliders_ hold raw pointers to the
    // state too.
    UnbindCollider(*state);
    ForgetPairs(state->id);
    std::erase_if(hot_, [state](const Watch& w) { return w.collider == state; });
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), state));
    collider.state_ = nullptr;
    delete state;
}

// Makes shape, body link and Bullet object anew from the collider's present settings. For a solid
// on a body this costs two compound rebuilds, one without the shape and one with it.
void BulletWorld::RefreshCollider(Collider& collider) {
    ColliderState* state = collider.state_;
    if (!state) return;
    UnbindCollider(*state);
    BindCollider(*state);
}

// Climbs from the collider's own object to the root and returns the first registered Rigidbody.
// Mesh colliders and character controllers get none, so they are bound standalone even below a
// body.
BodyState* BulletWorld::FindBody(const Collider& collider) const {
    if (dynamic_cast<const MeshCollider*>(&collider) || dynamic_cast<const CharacterController*>(&collider))
        return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>(); body && body->state_) return body->state_;
    return nullptr;
}

void BulletWorld::BuildShape(ColliderState& state) {
    const Transform& t = *state.transform;
    state.desc = state.collider->shape();
    // Kept for SyncCollider, which compares it to notice a rescale. Absolute values keep a
    // mirrored object from getting negative extents.
    state.scale = Abs(t.lossyScale());
    const ColliderShape& d = state.desc;
    const Vector3 s = state.scale;
    WorldShape& w = state.world;
    w = WorldShape{};
    w.kind = d.kind;
    state.meshArray.reset();
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            w.halfExtents = Abs(d.size * s) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(w.halfExtents));
            const float smallest = std::min({w.halfExtents.x, w.halfExtents.y, w.halfExtents.z});
            // A fifth of the smallest half extent, held between 0.001 and 0.04: 0.05 gives 0.01,
            // 0.5 gives 0.04. Bullet counts the margin inside the box, so the outer size does not
            // change.
            box->setMargin(std::min(0.04f, std::max(0.001f, smallest * 0.2f)));
            state.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2,
            // 1) becomes 1.
            w.radius = std::fabs(d.radius) * std::max({s.x, s.y, s.z});
            state.shape = std::make_unique<btSphereShape>(w.radius);
            break;
        case ColliderShape::Kind::Capsule: {
            const int axis = d.direction;
            const float along = s[axis];
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            w.radius = std::fabs(d.radius) * across;
            // Height includes the caps: height 2 and radius 0.5 leave a half segment of 0.5, and
            // Bullet is given the full length of 1 between the cap centres. A height below the
            // diameter clamps to 0, which leaves a sphere.
            w.halfSegment = std::max(0.0f, std::fabs(d.height) * along * 0.5f - w.radius);
            w.axis = axis;
            if (axis == 0) state.shape = std::make_unique<btCapsuleShapeX>(w.radius, 2 * w.halfSegment);
            else if (axis == 2) state.shape = std::make_unique<btCapsuleShapeZ>(w.radius, 2 * w.halfSegment);
            else state.shape = std::make_unique<btCapsuleShape>(w.radius, 2 * w.halfSegment);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            state.meshVertices.clear();
            state.meshIndices.clear();
            if (d.mesh && !d.mesh->indices.empty()) {
                // Scale is baked into a copy of the vertices. The triangle array and the shape
                // built on it only point at this memory, so both vectors must stay unchanged for
                // as long as the shape is in use.
                for (Vector3 v : d.mesh->vertices) {
                    state.meshVertices.push_back(v.x * s.x);
                    state.meshVertices.push_back(v.y * s.y);
                    state.meshVertices.push_back(v.z * s.z);
                }
                state.meshIndices = d.mesh->indices;
                state.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(state.meshIndices.size() / 3), state.meshIndices.data(), 3 * sizeof(int),
                    static_cast<int>(d.mesh->vertices.size()), state.meshVertices.data(), 3 * sizeof(float));
                auto mesh = std::make_unique<btBvhTriangleMeshShape>(state.meshArray.get(), true);
                w.mesh = mesh.get();
                state.shape = std::move(mesh);
            } else {
                state.shape = std::make_unique<btEmptyShape>();
            }
            break;
        }
    }
    // A rigid body's user pointer names the body, not the collider, so the shape itself carries
    // the link to its collider.
    state.shape->setUserPointer(&state);
}

void BulletWorld::BindCollider(ColliderState& state) {
    Collider& collider = *state.collider;
    BuildShape(state);
    state.layer = collider.gameObject().layer();
    state.trigger = collider.isTrigger();
    state.transformPose = {collider.transform().position(), collider.transform().rotation()};
    BodyState* body = FindBody(collider);
    state.body = body;
    if (dynamic_cast<CharacterController*>(&collider)) state.kind = BodyKind::Controller;
    else if (body) state.kind = body->rigidbody->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
    else state.kind = BodyKind::Static;
    // A solid goes into the body's compound and has no collision object; a trigger stays separate,
    // since contact response is switched off per object, not per child shape.
    if (body && !state.trigger) {
        body->solids.push_back(&state);
        state.inCompound = true;
        body->dirty = true;
        RebuildBody(*body);
    } else {
        if (body) body->triggers.push_back(&state);
        AddStandalone(state);
    }
}

void BulletWorld::UnbindCollider(ColliderState& state) {
    if (BodyState* body = state.body) {
        auto& list = state.inCompound ? body->solids : body->triggers;
        list.erase(std::find(list.begin(), list.end(), &state));
        if (state.inCompound) {
            body->dirty = true;
            // At once, not at the next step: the old compound points at this collider's shape,
            // which the callers go on to replace or delete.
            RebuildBody(*body);
        }
    }
    if (state.object) {
        world_->removeCollisionObject(state.object.get());
        state.object.reset();
    }
    state.body = nullptr;
    state.inCompound = false;
}

void BulletWorld::AddStandalone(ColliderState& state) {
    state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    object.setUserIndex(TAG_COLLIDER);
    object.setUserPointer(&state);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Whatever is not static is driven by its transform, so Bullet has to see it as kinematic.
    flags |= state.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    object.setCollisionFlags(flags);
    const PhysicMaterial& material = state.collider->material();
    object.setFriction(material.dynamicFriction);
    object.setRestitution(material.bounciness);
    // Solid statics may sleep like Bullet's own statics (resting pairs keep their manifold); anything
    // that moves or reports overlaps stays awake so sleeping bodies inside triggers stay reported.
    object.forceActivationState(state.kind == BodyKind::Static && !state.trigger ? ISLAND_SLEEPING
                                                                                  : DISABLE_DEACTIVATION);
    world_->addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Placed after adding, as updateSingleAabb needs the broadphase proxy that adding creates.
    MoveStandalone(state, state.transformPose);
}

void BulletWorld::MoveStandalone(ColliderState& state, const Pose& transformPose) {
    state.transformPose = transformPose;
    const Pose shapePose = ShapePoseOf(*state.transform, state.desc);
    UpdateWorldShape(state, shapePose);
    if (!state.object) return;
    const btTransform t = ToBt(shapePose);
    state.object->setWorldTransform(t);
    state.object->setInterpolationWorldTransform(t);
    world_->updateSingleAabb(state.object.get());
}

void BulletWorld::UpdateWorldShape(ColliderState& state, const Pose& shapePose) { state.world.pose = shapePose; }

// ---- stepping ----------------------------------------------------------------------------

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    for (BodyState* state : *bodies) {
        btRigidBody& body = *state->body;
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        const Rigidbody& rb = *state->rigidbody;
        // Drag 2 at a 0.02 s step keeps 0.96 of the speed; the clamp stops a large drag from
        // reversing the motion.
        const float linearScale = std::max(0.0f, 1.0f - rb.drag() * timeStep);
        const float angularScale = std::max(0.0f, 1.0f - rb.angularDrag() * timeStep);
        btVector3 angular = body.getAngularVelocity() * angularScale;
        const float speed = angular.length();
        if (speed > rb.maxAngularVelocity()) angular *= speed > 0 ? rb.maxAngularVelocity() / speed : 0;
        // Frozen axes hold even against velocities written directly.
        body.setLinearVelocity(body.getLinearVelocity() * linearScale * body.getLinearFactor());
        body.setAngularVelocity(angular * body.getAngularFactor());
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

// Carries a move made by the game into Bullet. A pose equal to transformPose counts as unmoved, so
// WriteBody has to store there what the transform reads back.
void BulletWorld::SyncBody(BodyState& body) {
    Transform& t = *body.transform;
    t.hasChanged = false;
    const Pose pose{t.position(), t.rotation()};
    if (pose == body.transformPose) return;
    body.transformPose = pose;
    body.previousStep = body.lastStep = pose;  // the game moved it: a jump, never a motion to draw
    btRigidBody& rigid = *body.body;
    const btTransform target = ToBt(pose * Pose{body.centerOfMass, Quaternion::identity});
    if (rigid.isKinematicObject()) {
        rigid.setWorldTransform(target);  // the step derives the drive velocity from the last pose
    } else {
        // Velocity is kept: a moved dynamic body goes on at its old speed, and is woken so that it
        // reacts to its new surroundings.
        rigid.setCenterOfMassTransform(target);
        rigid.activate(true);
    }
    world_->updateSingleAabb(&rigid);
    const Pose bodyPose = FromBt(target);
    for (ColliderState* state : body.solids) UpdateWorldShape(*state, bodyPose * state->local);
    // Triggers have their own collision objects, which Bullet does not carry along with the body.
    for (ColliderState* state : body.triggers)
        MoveStandalone(*state, {state->transform->position(), state->transform->rotation()});
    MarkHot(body);
}

void BulletWorld::SyncCollider(ColliderState& state, bool full) {
    Transform& t = *state.transform;
    const bool flagged = t.hasChanged;
    t.hasChanged = false;
    const Pose pose{t.position(), t.rotation()};
    const bool moved = !(pose == state.transformPose);
    if (!flagged && !moved) return;
    // Reparenting and rescaling flag the transform too; only then can the binding or shape change.
    if ((full && FindBody(*state.collider) != state.body) || Abs(t.lossyScale()) != state.scale) {
        RefreshCollider(*state.collider);
        return;
    }
    if (!moved) return;
    state.lastMovedStep = stepCount_;
    MarkHot(state);
    if (!state.inCompound) {
        MoveStandalone(state, pose);
        return;
    }
    state.transformPose = pose;
    BodyState& body = *state.body;
    // A collider on the body's own object cannot move relative to the body.
    if (body.transform == &t) return;
    // Moving with its body changes nothing; moving relative to it refits the compound.
    const Pose bodyPose = FromBt(body.body->getCenterOfMassTransform());
    // Measured from the centre of mass, like state.local after RebuildBody, so the two can be
    // compared.
    const Pose local = bodyPose.Inverse() * ShapePoseOf(t, state.desc);
    if ((local.position - state.local.position).sqrMagnitude() < 1e-10f && local.rotation == state.local.rotation) return;
    if (body.body->getCollisionShape() != body.shape.get()) {
        RebuildBody(body);  // a lone shape moved off the centre: it needs the compound now
        return;
    }
    state.local = local;
    auto& compound = static_cast<btCompoundShape&>(*body.shape);
    const auto index = std::find(body.solids.begin(), body.solids.end(), &state) - body.solids.begin();
    // Only the child moves here; the centre of mass and the inertia keep the values of the last
    // rebuild.
    compound.updateChildTransform(static_cast<int>(index), ToBt(state.local), true);
    world_->updateSingleAabb(body.body.get());
    UpdateWorldShape(state, bodyPose * state.local);
}

// Joins the watch list at once: a spawn in a crowd would otherwise cost a full sync.
void BulletWorld::MarkHot(BodyState& body) {
    if (body.hot) return;
    body.hot = true;
    hot_.push_back({body.transform, &body, nullptr});
}

void BulletWorld::MarkHot(ColliderState& state) {
    if (state.hot) return;
    state.hot = true;
    hot_.push_back({state.transform, nullptr, &state});
}

bool BulletWorld::IsHot(const BodyState& body) const {
    const btRigidBody& rigid = *body.body;
    return rigid.isKinematicObject() || rigid.isActive();
}

bool BulletWorld::IsHot(const ColliderState& state) const {
    if (state.kind == BodyKind::Controller) return true;
    if (state.body && IsHot(*state.body)) return true;
    // Moved at step 100, a collider stays watched while stepCount_ is below 100 + HOT_STEPS.
    return stepCount_ - state.lastMovedStep < HOT_STEPS;
}

void BulletWorld::SyncTransforms(bool full) {
    if (full) {
        // Bodies first: SyncCollider measures a solid against its body's pose, which must already
        // be the new one, or moving with the body would look like moving relative to it.
        for (BodyState* body : bodies_) SyncBody(*body);
        for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i], true);
        // Only what moves lately is watched between full syncs.
        hot_.clear();
        // The assignments inside these conditions are meant: they keep each hot flag in line with
        // the list, and MarkHot relies on the flag to avoid double entries.
        for (BodyState* body : bodies_)
            if ((body->hot = IsHot(*body))) hot_.push_back({body->transform, body, nullptr});
        for (ColliderState* state : colliders_)
            if ((state->hot = IsHot(*state))) hot_.push_back({state->transform, nullptr, state});
        syncedChanges_ = Transform::Changes();
        return;
    }
    if (aabbsStale_) {
        world_->updateAabbs();
        aabbsStale_ = false;
    }
    // A crowd's queries between two moves find nothing new: skip the watch list.
    if (syncedChanges_ == Transform::Changes()) return;
    // A sync may add to the list: read by index and by value.
    for (size_t i = 0; i < hot_.size(); ++i) {
        const Watch watch = hot_[i];
        if (!watch.transform->hasChanged) continue;
        if (watch.body) SyncBody(*watch.body);
        else SyncCollider(*watch.collider, false);
    }
    syncedChanges_ = Transform::Changes();
}

// The order matters: transforms are read before dirty bodies are rebuilt, joints are made against
// finished bodies, and contacts are gathered once the transforms hold the new poses. KeepStepPoses
// copies transformPose, so it must follow WriteBack.
void BulletWorld::Step(float dt) {
    ++stepCount_;
    SyncTransforms(true);
    for (BodyState* body : bodies_)
        if (body->dirty) RebuildBody(*body);
    UpdateJoints();
    UpdateWheels(dt);
    const btVector3 g = ToBt(gravity);
    for (BodyState* body : bodies_) {
        btRigidBody& rigid = *body->body;
        if (rigid.isStaticOrKinematicObject()) continue;
        // Read again at each step, so a change to gravity or useGravity takes effect without
        // further notice.
        rigid.setGravity(body->rigidbody->useGravity() ? g : btVector3(0, 0, 0));
        const float maxSpeed = body->rigidbody->maxAngularVelocity();
        btVector3 angular = rigid.getAngularVelocity();
        // Limits the spin the solver starts with; integrateTransforms limits what impulses have
        // added by the end.
        if (angular.length() > maxSpeed) rigid.setAngularVelocity(angular.normalized() * maxSpeed);
        body->previousPreStepVelocity = body->preStepVelocity;
        body->previousPreStepAngularVelocity = body->preStepAngularVelocity;
        body->preStepVelocity = FromBt(rigid.getLinearVelocity());
        body->preStepAngularVelocity = FromBt(rigid.getAngularVelocity());
    }
    // Zero substeps make Bullet take a single step of dt, with no time carried over between calls.
    world_->stepSimulation(dt, 0, dt);
    aabbsStale_ = true;  // bodies moved after Bullet's own update; queries refresh them on demand
    WriteBack();
    KeepStepPoses();
    GatherContacts();
    Deliver();
}

// Undoes the centre-of-mass offset added in SyncBody: a centre at (0, 0.5, 0) and an unrotated
// body at y = 2 put the transform at y = 1.5.
void BulletWorld::WriteBody(BodyState& body) {
    const Pose bodyPose = FromBt(body.body->getCenterOfMassTransform());
    Transform& t = *body.transform;
    t.SetPositionAndRotation(bodyPose.position - bodyPose.rotation * body.centerOfMass, bodyPose.rotation);
    // Left raised, the flag would make the next quick sync look at this write as a possible move
    // by the game.
    t.hasChanged = false;
    // Read back rather than computed: going through a parent's space may round, and SyncBody
    // compares against what the transform returns.
    body.transformPose = {t.position(), t.rotation()};
    for (ColliderState* state : body.solids) {
        UpdateWorldShape(*state, bodyPose * state->local);
        Transform& child = *state->transform;
        child.hasChanged = false;
        state->transformPose = {child.position(), child.rotation()};
    }
    for (ColliderState* state : body.triggers) {
        Transform& child = *state->transform;
        MoveStandalone(*state, {child.position(), child.rotation()});
        child.hasChanged = false;
    }
}

void BulletWorld::WriteBack() {
    // Kinematic bodies follow their transforms; the next sync drives them (also when a parent body
    // carried them).
    for (BodyState* body : bodies_)
        if (!body->body->isStaticOrKinematicObject() && body->body->isActive()) WriteBody(*body);
    // A body under another body was carried off its simulated pose if its parent was written after
    // it: write it again, deepest nesting needing one pass per level.
    for (int pass = 0; pass < 4; ++pass) {
        bool rewrote = false;
        for (BodyState* body : bodies_) {
            // Sleeping bodies are looked at here too, though the loop above skips them: a parent
            // may have carried one away from the pose Bullet holds.
            if (body->body->isStaticOrKinematicObject() || !body->transform->hasChanged) continue;
            const Pose now{body->transform->position(), body->transform->rotation()};
            if (now == body->transformPose) continue;
            WriteBody(*body);
            rewrote = true;
        }
        if (!rewrote) break;
    }
}

}  // namespace eng::detail
