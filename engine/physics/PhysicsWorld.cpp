/*
 * Drives one owned Bullet world from the engine's frame callbacks and turns its static colliders
 * into triangles. Frame start and each fixed step bring the simulation up to date; rendering then
 * swaps in the drawn poses, and frame end takes them out again. The triangle export syncs poses
 * first, then sends each accepted collider to a builder chosen by shape kind. The builders append
 * to the same two lists, so each notes the vertex count beforehand and offsets its indices by it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::ColliderState;
using detail::WorldShape;

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<detail::BulletWorld>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete BulletWorld type
// to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::BeginFrame() { world_->SyncTransforms(true); }

void PhysicsWorld::FixedStep() { world_->Step(Time::fixedDeltaTime()); }

void PhysicsWorld::Render() { world_->PlaceForDrawing(Time::fixedStepFraction()); }

void PhysicsWorld::EndFrame() { world_->RestoreDrawn(); }

namespace {

// Points per ring, 45 degrees apart. They lie on the true surface, so the flat faces between them
// cut slightly inside it.
constexpr int SEGMENTS = 8;

// Appends a triangle facing away from `inside`.
void AddTriangle(std::vector<Vector3>& vertices, std::vector<int>& indices, int first, int a, int b, int c,
                 Vector3 inside) {
    const Vector3 pa = vertices[size_t(first + a)], pb = vertices[size_t(first + b)], pc = vertices[size_t(first + c)];
    const Vector3 normal = Vector3::Cross(pb - pa, pc - pa);
    // The normal is compared with the direction from `inside` to the triangle's centroid, and
    // swapping two corners reverses it. This holds for convex shapes with `inside` in their
    // interior, so callers may list corners in either winding.
    if (Vector3::Dot(normal, (pa + pb + pc) / 3.0f - inside) < 0) std::swap(b, c);
    indices.insert(indices.end(), {first + a, first + b, first + c});
}

void AddBox(const WorldShape& shape, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is (+1, -1, +1).
        const Vector3 corner{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        vertices.push_back(shape.pose.TransformPoint(corner * shape.halfExtents));
    }
    // Corners run around each face's edge, so the diagonal from the first to the third splits it
    // into two triangles. The first row holds the corners with bit 0 clear, the -x face.
    static constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& face : FACES) {
        AddTriangle(vertices, indices, first, face[0], face[1], face[2], shape.pose.position);
        AddTriangle(vertices, indices, first, face[0], face[2], face[3], shape.pose.position);
    }
}

// Spheres are capsules with no segment: two hemispheres of rings around the axis.
void AddCapsule(const WorldShape& shape, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const Vector3 axis = shape.kind == ColliderShape::Kind::Sphere ? Vector3::up : shape.AxisVector();
    // Crossing with a nearly parallel vector gives almost zero length, which cannot be normalized
    // reliably, so an axis close to x is crossed with up instead.
    const Vector3 side = Vector3::Cross(axis, std::fabs(axis.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
    const Vector3 other = Vector3::Cross(axis, side);
    const float half = shape.kind == ColliderShape::Kind::Sphere ? 0 : shape.halfSegment;
    // The equator appears twice, once per hemisphere: ring 2 sits at -half and ring 3 at +half,
    // and the band between them is the cylinder wall.
    static constexpr float LATITUDES[] = {-90, -45, 0, 0, 45, 90};
    const int first = static_cast<int>(vertices.size());
    for (int ring = 0; ring < 6; ++ring) {
        const float latitude = LATITUDES[ring] * 3.14159265f / 180.0f;
        const float offset = ring < 3 ? -half : half;
        for (int s = 0; s < SEGMENTS; ++s) {
            const float longitude = 2 * 3.14159265f * float(s) / SEGMENTS;
            const Vector3 direction = (side * std::cos(longitude) + other * std::sin(longitude)) * std::cos(latitude) +
                                      axis * std::sin(latitude);
            vertices.push_back(shape.pose.position + axis * offset + direction * shape.radius);
        }
    }
    for (int ring = 0; ring < 5; ++ring) {
        if (half == 0 && ring == 2) continue;  // the two equator rings coincide
        for (int s = 0; s < SEGMENTS; ++s) {
            const int a = ring * SEGMENTS + s, b = ring * SEGMENTS + (s + 1) % SEGMENTS;
            const int c = a + SEGMENTS, d = b + SEGMENTS;
            // Rings 0 and 5 collapse to the poles, so one triangle of each quad there would have
            // no area and is left out. A capsule gets 8 + 16 + 16 + 16 + 8 = 64 triangles, a
            // sphere 48.
            if (ring != 0) AddTriangle(vertices, indices, first, a, b, d, shape.pose.position);
            if (ring != 4) AddTriangle(vertices, indices, first, a, d, c, shape.pose.position);
        }
    }
}

void AddMesh(const ColliderState& state, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const int first = static_cast<int>(vertices.size());
    for (size_t i = 0; i + 2 < state.meshVertices.size(); i += 3)
        vertices.push_back(state.world.pose.TransformPoint(
            {state.meshVertices[i], state.meshVertices[i + 1], state.meshVertices[i + 2]}));
    // The mesh keeps its own winding, since an open surface has no interior point to orient it by.
    for (int index : state.meshIndices) indices.push_back(first + index);
}

}  // namespace

void PhysicsWorld::GetStaticTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices, LayerMask mask) const {
    world_->SyncTransforms(true);  // level geometry is the cold kind: compare every pose
    for (const ColliderState* state : world_->colliders()) {
        if (state->kind != detail::BodyKind::Static || state->trigger || !mask.Contains(state->layer)) continue;
        switch (state->world.kind) {
            case ColliderShape::Kind::Box: AddBox(state->world, vertices, indices); break;
            case ColliderShape::Kind::Sphere:
            case ColliderShape::Kind::Capsule: AddCapsule(state->world, vertices, indices); break;
            case ColliderShape::Kind::Mesh: AddMesh(*state, vertices, indices); break;
        }
    }
}

}  // namespace eng
