#pragma once
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// One hit of a ray, line or sweep. `collider` is null when nothing was hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Transform* transform = nullptr;  // the body's transform if there is a body, else the collider's
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers
// (true by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace eng
