#pragma once
#include <span>

#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact seen from the receiving side: `normal` points from the other collider towards this one.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives: the other side and the contact points of the pair.
// `relativeVelocity` is the other side's velocity minus this side's at the contact, taken before
// the step resolved the impact (a ball falling at 10 m/s onto the ground reads (0, 10, 0)).
// Valid only during the callback.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Transform* transform = nullptr;  // the other body's transform, else the other collider's
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;
    std::span<const ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace eng
