#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace eng {

class CharacterController;

enum CollisionFlags : uint32_t {
    COLLISION_FLAGS_NONE = 0,
    COLLISION_FLAGS_SIDES = 1,
    COLLISION_FLAGS_ABOVE = 2,
    COLLISION_FLAGS_BELOW = 4,
};

// One collider touched during a Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the touched collider's body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;  // direction of the sweep that touched it
    float moveLength = 0;   // how far that sweep went before touching
};

// Components on the controller's object that also derive from this receive every hit.
class ControllerHitHandler {
public:
    virtual ~ControllerHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

// An upright capsule moved only by Move, with Bullet's convex sweeps: it collides and slides
// keeping `skinWidth` from surfaces, climbs steps up to `stepOffset` while grounded, treats
// surfaces steeper than `slopeLimit` degrees as walls, and pushes nothing by itself (dynamic
// bodies stop it; they are pushed only by the contact solver, as by any kinematic collider).
// The capsule is a real collider: its object's layer and tag, hit by queries and bodies, raising
// triggers; its own sweeps ignore triggers and honour the layer matrix and ignore pairs.
// Hits go synchronously, once per touched collider per Move, to ControllerHitHandler
// components of its object. Writing the transform teleports it. While disabled (or without a
// PhysicsWorld) it is no collider and Move shifts the transform unchecked.
class CharacterController : public Collider {
public:
    // Moves by `motion` (metres, world space) and returns the CollisionFlags it met.
    uint32_t Move(Vector3 motion);

    bool isGrounded() const { return (collisionFlags_ & COLLISION_FLAGS_BELOW) != 0; }
    uint32_t collisionFlags() const { return collisionFlags_; }
    Vector3 velocity() const { return velocity_; }  // of the last Move, per second of Time::deltaTime

    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; ShapeChanged(); }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; ShapeChanged(); }
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres) { stepOffset_ = metres < 0 ? 0 : metres; }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres) { skinWidth_ = metres < 0.0001f ? 0.0001f : metres; }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        s.direction = 1;
        return s;
    }

private:
    struct PendingHit {
        Ref<Collider> collider;
        Vector3 point, normal, direction;
        float length;
    };
    struct Pass {
        Vector3 position;
        uint32_t flags = 0;
        bool landed = false;  // the last downward sweep ended on walkable ground
        float groundHeight = 0;  // where it landed
        std::vector<PendingHit> hits;
    };

    void Slide(Pass& pass, Vector3 motion, bool vertical);
    void Record(Pass& pass, Collider* collider, Vector3 point, Vector3 normal, Vector3 direction, float length) const;
    uint32_t Classify(Vector3 centre, Vector3 point, Vector3 normal, bool landing) const;
    void Deliver(const std::vector<PendingHit>& hits);

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    uint32_t collisionFlags_ = 0;
    Vector3 velocity_;
    Pass flat_, stepped_;  // reused so a Move does not allocate
};

}  // namespace eng
