#pragma once
// The Bullet side of PhysicsWorld. Only the physics module's sources include this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace eng {
class Collider;
class Rigidbody;
class Joint;
class HingeJoint;
class WheelJoint;
class WheelCollider;
class CharacterController;
}  // namespace eng

namespace eng::detail {

enum class BodyKind : uint8_t { Static, Kinematic, Dynamic, Controller };

// Shared by the world's sources.
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline Pose ShapePoseOf(const Transform& t, const ColliderShape& desc) {
    return {t.TransformPoint(desc.center), t.rotation()};
}


struct BodyState;

// Collision objects carry one of these in their user index, the state in their user pointer.
enum ObjectTag : int { TAG_COLLIDER = 1, TAG_BODY = 2 };

class BulletWorld;

struct ColliderState {
    BulletWorld* owner = nullptr;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    uint32_t id = 0;
    ColliderShape desc;  // as built
    Vector3 scale = Vector3::one;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<float> meshVertices;  // scaled copy the mesh shape points into
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  // when standalone (no body, trigger, controller, mesh)
    BodyState* body = nullptr;                  // attached body (also for triggers on a body)
    Pose local;          // solid child of a body: shape pose relative to the body frame (its centre of mass)
    Pose transformPose;  // the transform's world pose when last synced
    WorldShape world;    // current world geometry for queries
    BodyKind kind = BodyKind::Static;
    int layer = 0;
    bool trigger = false;
    bool inCompound = false;
    bool hot = false;             // watched by every query (see SyncTransforms)
    uint64_t lastMovedStep = 0;
};

struct BodyState {
    BulletWorld* owner = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
    uint32_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // compound of the solid colliders, or empty
    std::vector<ColliderState*> solids;       // in compound child order
    std::vector<ColliderState*> triggers;     // follow the body as standalone objects
    Vector3 centerOfMass;                     // local to the transform
    Vector3 inertia;                          // computed from the colliders, per unit mass
    Pose transformPose;                       // the transform's world pose when last synced or written
    Pose previousStep, lastStep;              // the transform's pose after the last two steps, drawn between
    Pose drawn;                               // where the last frame drew it
    Vector3 preStepVelocity, preStepAngularVelocity;
    Vector3 previousPreStepVelocity, previousPreStepAngularVelocity;
    bool dirty = true;  // compound or mass properties need a rebuild
    bool hot = false;
};

struct JointState {
    BulletWorld* owner = nullptr;
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
};

// A discrete world whose integration applies the engine's drag and angular-speed rules.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    std::vector<BodyState*>* bodies = nullptr;

protected:
    void integrateTransforms(btScalar timeStep) override;
};

struct PendingEvent {
    enum class Type : uint8_t { CollisionEnter, TriggerEnter, TriggerExit };
    Type type;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    uint32_t firstContact = 0, contactCount = 0;  // into contacts; a's view then b's view
    Vector3 relativeVelocity;                     // b's velocity minus a's
};

struct PairRecord {
    uint64_t key;
    Ref<Collider> a, b;  // a has the lower id
    int manifold = -1;
    bool operator<(const PairRecord& o) const { return key < o.key; }
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();

    static BulletWorld* Active();

    // Components register while enabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);  // shape, trigger flag, material or layer changed
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void RefreshBody(Rigidbody& rigidbody, bool shapeChanged);  // mass, kinematic, constraints, centre of mass
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    void ForgetCollider(uint32_t id);  // destroyed: drop its ignore pairs

    void Step(float dt);
    // A woken body is watched by queries from now on.
    void Touch(BodyState& body) { MarkHot(body); }
    // Picks up transforms written since the last sync. A full sync (every step and every frame
    // start) compares every pose; between them a query checks only what moves lately: awake and
    // kinematic bodies, controllers, and colliders moved within the last HOT_STEPS steps (a static
    // collider's first move is therefore seen by queries from the next step or frame on).
    void SyncTransforms(bool full);

    // For drawing: every body that moved in the last step goes to its pose `fraction` of the way
    // there from the step before, so motion is smooth at any frame rate; RestoreDrawn puts them
    // back where the simulation has them, before anything else reads them.
    void PlaceForDrawing(float fraction);
    void RestoreDrawn();

    // Queries. `ignore` (optional) is a body whose colliders are skipped.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, bool hitTriggers,
                 RaycastHit& hit, const BodyState* ignore = nullptr, const ColliderState* ignoreCollider = nullptr);
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, bool hitTriggers,
                   std::span<RaycastHit> results);
    int OverlapSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers, std::span<Collider*> results);
    void OverlapSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers, std::vector<Collider*>& results);
    bool CheckSphere(Vector3 centre, float radius, LayerMask mask, bool hitTriggers);

    // Capsule sweep for the character controller: nearest solid hit along `motion`.
    struct SweepHit {
        float distance = 0;
        Vector3 point, normal;
        ColliderState* collider = nullptr;
    };
    bool SweepCapsule(const ColliderState& self, Vector3 from, Vector3 motion, float extra, SweepHit& hit);
    // Pushes `position` out of solid colliders the capsule overlaps; returns the corrected position.
    Vector3 Depenetrate(ColliderState& self, Vector3 position);
    void MoveStandalone(ColliderState& state, const Pose& transformPose);

    // Filtering.
    bool LayersCollide(int a, int b) const { return (layerMatrix_[a] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    void SetIgnored(uint32_t a, uint32_t b, bool ignore);
    bool IsIgnored(uint32_t a, uint32_t b) const;
    bool PairAllowed(const ColliderState& a, const ColliderState& b) const;

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    DynamicsWorld& dynamics() { return *world_; }
    const std::vector<ColliderState*>& colliders() const { return colliders_; }
    static ColliderState* StateOf(const Collider& collider);
    static uint32_t IdOf(const Collider& collider);
    static BodyState* StateOf(const Rigidbody& body);
    static Rigidbody* BodyOf(const ColliderState& state);
    static JointState* StateOf(const Joint& joint);
    static std::unique_ptr<btTypedConstraint> CreateConstraint(Joint& joint, btRigidBody& a, btRigidBody* b);
    static std::unique_ptr<btTypedConstraint> CreateSprungHinge(const HingeJoint& hinge, btRigidBody& a, btRigidBody& b,
                                                                const btTransform& poseA, const btTransform& poseB,
                                                                Vector3 pivotWorld, Vector3 axisWorld);
    static std::unique_ptr<btTypedConstraint> CreateWheel(const WheelJoint& wheel, btRigidBody& a, btRigidBody& b,
                                                          const btTransform& poseA, const btTransform& poseB);

private:
    friend struct OverlapFilter;

    static constexpr uint64_t HOT_STEPS = 50;
    static constexpr size_t OVERLAP_RESERVE = 256;  // a crowd's overlaps fit from the start
    static constexpr size_t CONTACT_RESERVE = 512;  // and a crowd's touching pairs, jostling as it fights
    struct Watch {
        Transform* transform;
        BodyState* body;
        ColliderState* collider;
    };
    void SyncBody(BodyState& body);
    void SyncCollider(ColliderState& state, bool full);
    void MarkHot(BodyState& body);
    void MarkHot(ColliderState& state);
    bool IsHot(const BodyState& body) const;
    bool IsHot(const ColliderState& state) const;
    void InstallFilters();
    void BindCollider(ColliderState& state);
    void UnbindCollider(ColliderState& state);
    void BuildShape(ColliderState& state);
    void RebuildBody(BodyState& body);
    void ApplyBodyProperties(BodyState& body);
    void RebindSubtree(Transform& root);
    BodyState* FindBody(const Collider& collider) const;
    void AddStandalone(ColliderState& state);
    void UpdateWorldShape(ColliderState& state, const Pose& shapePose);
    void WriteBack();
    void KeepStepPoses();
    void WriteBody(BodyState& body);
    void UpdateJoints();
    void UpdateWheels(float dt);
    void GatherContacts();
    void Deliver();
    void ForgetPairs(uint32_t colliderId);
    bool Accepts(const ColliderState& state, LayerMask mask, bool hitTriggers, const BodyState* ignore) const;
    bool Accepts(const ColliderState& state, LayerMask mask, bool hitTriggers, const BodyState* ignore,
                 const ColliderState* ignoreCollider) const {
        return &state != ignoreCollider && Accepts(state, mask, hitTriggers, ignore);
    }
    template <class Visit> void VisitRay(Vector3 from, Vector3 to, Visit&& visit);
    template <class Visit> void VisitBox(Vector3 lo, Vector3 hi, Visit&& visit);
    float DistanceTo(const ColliderState& state, Vector3 centre) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<ColliderState*> colliders_;  // registration order
    std::vector<BodyState*> bodies_;
    std::vector<JointState*> joints_;
    std::vector<WheelCollider*> wheels_;
    uint32_t layerMatrix_[LayerMask::LAYER_COUNT];
    std::unordered_set<uint64_t> ignored_;

    // Contact bookkeeping, reused every step.
    std::vector<PairRecord> touching_, touchingNext_;
    std::vector<PairRecord> triggers_, triggersNext_;
    std::vector<PendingEvent> events_;
    std::vector<ContactPoint> contacts_;
    struct Candidate {
        float distance;
        uint32_t id;
        Collider* collider;
    };
    std::vector<Candidate> scratchCandidates_;
    std::vector<Watch> hot_;
    struct Drawn {
        BodyState* body;
        Pose pose;
        Vector3 localPosition;
        Quaternion localRotation;
        bool hasChanged;
    };
    std::vector<Drawn> drawn_;  // placed for this frame's drawing, parents before children
    uint64_t syncedChanges_ = 0;  // Transform::Changes() when the last sync ended
    bool aabbsStale_ = false;
    uint64_t stepCount_ = 0;
    BulletWorld* previous_ = nullptr;  // active again when this one goes
};

}  // namespace eng::detail
