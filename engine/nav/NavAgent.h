#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavPath.h"

namespace eng {

class Rigidbody;

// Walks its object along navigation-mesh paths. With a dynamic rigid body it sets the body's
// horizontal velocity every fixed step and keeps the vertical one, so gravity still acts; without
// one (or with a kinematic one) it moves the transform every frame. It never turns its object:
// facing is the owner's business.
//
// The object's origin is taken to be `baseOffset` above the agent's feet. Setting a destination
// plans at once, so hasPath() can be read right after; the path is planned again when the
// destination changes and every `repathInterval` seconds, so penalties added meanwhile count.
// A destination off the mesh is snapped to the nearest point on it.
class NavAgent : public Component {
public:
    float height = 2.0f;
    float baseOffset = 0.0f;
    float maxSpeed = 3.5f;          // m/s
    float acceleration = 8.0f;      // m/s², also used to brake before the end
    float stoppingDistance = 0.1f;  // metres short of the end that count as arrived
    float repathInterval = 0.5f;    // seconds of game time
    float snapDistance = 5.0f;      // how far off the mesh a destination may lie
    bool isStopped = false;         // brake and hold, keeping the path
    bool canMove = true;            // false: plan and steer, but leave the object where it is

    void SetDestination(Vector3 destination);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Plans now from the current position.
    void SearchPath();

    bool hasPath() const { return hasPath_; }
    bool reachedDestination() const { return reached_; }
    float remainingDistance() const { return remaining_; }
    const NavPath& path() const { return path_; }
    Vector3 velocity() const { return velocity_; }
    // A shove along the ground the agent carries on and then brakes away at its acceleration, as
    // it would from a knock; it sets its body's speed every step, so a force on the body never shows.
    void Push(Vector3 velocityChange) { velocity_ += Vector3{velocityChange.x, 0, velocityChange.z}; }
    // The pace the agent accelerates from, for an object moved and turned from outside.
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool DrivesBody() const;
    Vector3 Feet() const;
    Vector3 Steer(Vector3 feet, float deltaTime);
    void Move(float deltaTime);

    Ref<Rigidbody> body_;
    NavPath path_;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    size_t corner_ = 0;
    float remaining_ = 0;
    float sinceRepath_ = 0;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool reached_ = false;
    bool planWaiting_ = false;  // a destination arrived before the mesh did
};

}  // namespace eng
