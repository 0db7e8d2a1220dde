#pragma once
// Exact world-space geometry of the primitive shapes. Queries use it instead of Bullet's
// iterative convex casts so a ray's distance and normal are exact and a ray is cheap.
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/Convert.h"

class btBvhTriangleMeshShape;

namespace eng::detail {

struct WorldShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    Pose pose;                 // centre and orientation of the shape
    Vector3 halfExtents;       // box
    float radius = 0;          // sphere, capsule
    float halfSegment = 0;     // capsule: half the distance between the cap centres
    int axis = 1;              // capsule axis in the shape's frame
    btBvhTriangleMeshShape* mesh = nullptr;  // in the shape's frame, scale baked in

    Vector3 AxisVector() const;
};

// False when the ray starts inside the shape or misses within maxDistance. `direction` is unit.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal);
// `point` itself when inside.
Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 point);
Bounds ShapeBounds(const WorldShape& shape);

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point);
Vector3 ClosestPointOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c);

}  // namespace eng::detail
