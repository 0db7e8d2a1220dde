/*
 * Answers ray casts, closest-point queries and bounds for a WorldShape, using closed-form math for
 * spheres, boxes and capsules and Bullet's triangle callbacks for meshes. Box, capsule and mesh
 * rays are moved into the shape's own frame, solved there, and their normals rotated back to world
 * space. The first three kinds are solid: a ray starting inside one reports no hit, and a point
 * inside one is its own closest point. A mesh is only a surface, so neither rule applies to it.
 */
#include "engine/physics/detail/ShapeGeometry.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <limits>

namespace eng::detail {

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// Any value other than 0 or 2 selects y.
Vector3 AxisOf(int axis) { return axis == 0 ? Vector3::right : (axis == 2 ? Vector3::forward : Vector3::up); }

// Solves |m + t d|² = r² and relies on a unit direction, which makes the leading coefficient 1.
// From (0,0,-5) along +z towards a radius 1 sphere at the origin: b = -5, c = 24, discriminant 1,
// so t = 5 - 1 = 4.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 centre, float radius, float& t) {
    const Vector3 m = origin - centre;
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    // Outside and heading away, so both roots would lie behind the origin.
    if (c > 0 && b > 0) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0) return false;
    t = -b - std::sqrt(discriminant);
    return t >= 0;
}

// Slab test: the ray is in the box only while it is between all three pairs of faces, from the
// latest entry to the earliest exit. From (-3,0,0) along +x with half sizes 1, enter is 2, exit is
// 4 and the normal is (-1,0,0).
bool RayBoxLocal(Vector3 origin, Vector3 direction, Vector3 half, float& t, Vector3& normal) {
    float enter = -INF, exit = INF;
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to these faces never crosses them, so it either misses outright or this
        // axis sets no limit. Dividing by d could give 0/0 when the origin lies on a face.
        if (std::fabs(d) < 1e-12f) {
            if (o < -half[axis] || o > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - o) / d, t1 = (half[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        // Strictly greater, so a ray entering exactly through an edge keeps the normal of the
        // lower axis.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::fmin(exit, t1);
        if (enter > exit) return false;
    }
    if (enter < 0) return false;  // starts inside or the box is behind
    t = enter;
    normal = Vector3::zero;
    normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    return true;
}

// Segment along local y from -h to +h, radius r.
bool RayCapsuleLocal(Vector3 origin, Vector3 direction, float h, float r, float& t, Vector3& normal) {
    const Vector3 a{0, -h, 0}, b{0, h, 0};
    // Past this test the origin is outside every part of the capsule, so the smallest entry
    // distance found below is the entry into the whole.
    if ((ClosestPointOnSegment(a, b, origin) - origin).sqrMagnitude() <= r * r) return false;
    float best = INF;
    // Side: the infinite cylinder around y, kept where y lies on the segment.
    const float qa = direction.x * direction.x + direction.z * direction.z;
    // A ray along y cannot enter through the side; the cap spheres handle it, and the division by
    // qa is avoided.
    if (qa > 1e-12f) {
        const float qb = origin.x * direction.x + origin.z * direction.z;
        const float qc = origin.x * origin.x + origin.z * origin.z - r * r;
        const float discriminant = qb * qb - qa * qc;
        if (discriminant >= 0) {
            // qb is half the usual linear coefficient, which is why no factors of 2 or 4 appear.
            // The minus sign picks the nearer root.
            const float side = (-qb - std::sqrt(discriminant)) / qa;
            const float y = origin.y + direction.y * side;
            if (side >= 0 && y >= -h && y <= h) best = side;
        }
    }
    // Whole spheres are tested, not just their outer halves. The half buried in the cylinder
    // cannot win wrongly, because a ray reaching it has already entered through the side or the
    // other cap.
    for (Vector3 cap : {a, b}) {
        float capT = 0;
        if (RaySphere(origin, direction, cap, r, capT) && capT < best) best = capT;
    }
    if (best == INF) return false;
    t = best;
    const Vector3 hit = origin + direction * t;
    // The direction from the nearest point of the core segment to the hit is the normal on side
    // and caps alike, so the winning part need not be remembered.
    normal = (hit - ClosestPointOnSegment(a, b, hit)).normalized();
    return true;
}

struct NearestTriangleHit : btTriangleRaycastCallback {
    // Flags of 0 leave back-face culling off, so triangles are hit from both sides.
    NearestTriangleHit(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, 0) {}
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = hitNormal;
        hit = true;
        return fraction;  // later triangles must be nearer
    }
    btVector3 normal{0, 0, 0};
    bool hit = false;
};

// Keeps the nearest point over all triangles visited, comparing squared distances. bestDistance
// stays INF when none was visited, which ClosestPointOnShape uses to detect an empty result.
struct NearestTrianglePoint : btTriangleCallback {
    explicit NearestTrianglePoint(Vector3 p) : point(p) {}
    void processTriangle(btVector3* v, int, int) override {
        const Vector3 candidate = ClosestPointOnTriangle(point, FromBt(v[0]), FromBt(v[1]), FromBt(v[2]));
        const float d = (candidate - point).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    Vector3 point, best;
    float bestDistance = INF;
};

}  // namespace

Vector3 WorldShape::AxisVector() const { return pose.rotation * AxisOf(axis); }

// Projects onto the line and clamps to the ends. For a = (0,-1,0), b = (0,1,0) and point (3,5,0),
// t = 12 / 4 = 3, clamped to 1, giving b. A segment of almost no length returns a, so a capsule
// with no straight part behaves as a sphere.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.sqrMagnitude();
    if (lengthSq < 1e-12f) return a;
    float t = Vector3::Dot(point - a, ab) / lengthSq;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + ab * t;
}

// Vertex and edge regions return early, and each later test relies on the earlier ones having
// failed. With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,1,5), va = 128 and vb = vc = 64,
// so the weights are 0.5, 0.25, 0.25 and the result is (1,1,0).
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Voronoi regions of the triangle (Ericson, Real-Time Collision Detection 5.1.5).
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is the fraction along that edge. In
    // the same triangle, p = (1,-2,0) gives 4 / 16 = 0.25 and the point (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// The direction must have unit length for distance to be in world units. distance and normal are
// written only on a hit.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal) {
    float t = 0;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            // Starting exactly on the surface also counts as inside; RaySphere alone would report
            // t = 0 for a ray pointing inwards.
            if ((origin - shape.pose.position).sqrMagnitude() <= shape.radius * shape.radius) return false;
            if (!RaySphere(origin, direction, shape.pose.position, shape.radius, t) || t > maxDistance) return false;
            normal = (origin + direction * t - shape.pose.position).normalized();
            break;
        }
        case ColliderShape::Kind::Box:
        case ColliderShape::Kind::Capsule: {
            // Rotation and translation preserve length, so t found in the local frame is already
            // the world distance.
            const Quaternion inverse = Quaternion::Inverse(shape.pose.rotation);
            Vector3 localOrigin = inverse * (origin - shape.pose.position);
            Vector3 localDirection = inverse * direction;
            Vector3 localNormal;
            if (shape.kind == ColliderShape::Kind::Box) {
                if (!RayBoxLocal(localOrigin, localDirection, shape.halfExtents, t, localNormal)) return false;
            } else {
                // Turn the capsule's axis onto y.
                const Quaternion toY = Quaternion::FromToRotation(AxisOf(shape.axis), Vector3::up);
                if (!RayCapsuleLocal(toY * localOrigin, toY * localDirection, shape.halfSegment, shape.radius, t,
                                     localNormal))
                    return false;
                localNormal = Quaternion::Inverse(toY) * localNormal;
            }
            if (t > maxDistance) return false;
            normal = shape.pose.rotation * localNormal;
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh) return false;
            const Vector3 from = shape.pose.InverseTransformPoint(origin);
            const Vector3 to = shape.pose.InverseTransformPoint(origin + direction * maxDistance);
            NearestTriangleHit callback(ToBt(from), ToBt(to));
            shape.mesh->performRaycast(&callback, ToBt(from), ToBt(to));
            if (!callback.hit) return false;
            // The fraction runs along a segment that ends at maxDistance, so 0.25 of 40 is 10 and
            // no separate range check is needed.
            t = callback.m_hitFraction * maxDistance;
            Vector3 n = shape.pose.rotation * FromBt(callback.normal).normalized();
            normal = Vector3::Dot(n, direction) > 0 ? -n : n;  // both faces count: face the ray
            break;
        }
    }
    distance = t;
    return true;
}

Vector3 ClosestPointOnShape(const WorldShape& shape, Vector3 point) {
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: {
            const Vector3 offset = point - shape.pose.position;
            // Returning here also keeps a point at the centre from having its zero offset
            // normalized.
            if (offset.sqrMagnitude() <= shape.radius * shape.radius) return point;
            return shape.pose.position + offset.normalized() * shape.radius;
        }
        case ColliderShape::Kind::Box: {
            const Vector3 local = shape.pose.InverseTransformPoint(point);
            // Clamping each axis leaves inner coordinates alone: with half sizes 1, (3,0.5,-2)
            // becomes (1,0.5,-1).
            const Vector3 clamped = Vector3::Min(Vector3::Max(local, -shape.halfExtents), shape.halfExtents);
            return shape.pose.TransformPoint(clamped);
        }
        case ColliderShape::Kind::Capsule: {
            const Vector3 axis = shape.AxisVector() * shape.halfSegment;
            const Vector3 onSegment =
                ClosestPointOnSegment(shape.pose.position - axis, shape.pose.position + axis, point);
            const Vector3 offset = point - onSegment;
            if (offset.sqrMagnitude() <= shape.radius * shape.radius) return point;
            return onSegment + offset.normalized() * shape.radius;
        }
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh) return shape.pose.position;
            NearestTrianglePoint callback(shape.pose.InverseTransformPoint(point));
            // A box this large culls nothing, so every triangle is visited and the cost grows with
            // the mesh.
            const btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            shape.mesh->processAllTriangles(&callback, -big, big);
            return callback.bestDistance == INF ? shape.pose.position : shape.pose.TransformPoint(callback.best);
        }
    }
    return point;
}

Bounds ShapeBounds(const WorldShape& shape) {
    Vector3 extents;
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere: extents = Vector3::one * shape.radius; break;
        case ColliderShape::Kind::Capsule: {
            const Vector3 axis = shape.AxisVector() * shape.halfSegment;
            // The box around the core segment, grown by the radius: a half segment of 2 along x
            // with radius 0.5 gives (2.5,0.5,0.5).
            extents = Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)) + Vector3::one * shape.radius;
            break;
        }
        case ColliderShape::Kind::Box:
        case ColliderShape::Kind::Mesh: {
            Vector3 half = shape.halfExtents;
            Vector3 centre = shape.pose.position;
            if (shape.kind == ColliderShape::Kind::Mesh && shape.mesh) {
                btVector3 lo, hi;
                // The identity transform yields bounds in the mesh's own frame. Their middle need
                // not be the mesh origin, so it is carried through the pose separately.
                shape.mesh->getAabb(btTransform::getIdentity(), lo, hi);
                half = (FromBt(hi) - FromBt(lo)) * 0.5f;
                centre = shape.pose.TransformPoint((FromBt(hi) + FromBt(lo)) * 0.5f);
            }
            // Extent of a rotated box: |R| applied to the half sizes.
            const Vector3 rx = shape.pose.rotation * Vector3::right, ry = shape.pose.rotation * Vector3::up,
                          rz = shape.pose.rotation * Vector3::forward;
            // A quarter turn about z takes half sizes (3,1,1) to extents (1,3,1); the absolute
            // values stop opposite signs from cancelling.
            for (int i = 0; i < 3; ++i)
                extents[i] = std::fabs(rx[i]) * half.x + std::fabs(ry[i]) * half.y + std::fabs(rz[i]) * half.z;
            return Bounds(centre, extents * 2.0f);
        }
    }
    return Bounds(shape.pose.position, extents * 2.0f);
}

}  // namespace eng::detail
