/*
 * Generates the built-in shapes in code. Each shape function feeds corners and UVs to a
 * FlatBuilder, which turns every triangle to face outward, gives it three vertices of its own and
 * finally copies its arrays into a new Mesh. Mesh::Primitive builds a shape on first request and
 * hands out that same mesh from then on, while CreatePrimitive builds a fresh one per call.
 */
#include <array>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace eng {
namespace {

// Collects unshared triangles so every face keeps its own normal: the flat low-poly look.
class FlatBuilder {
public:
    // Winds the triangle so its normal points along `outward`.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc, Vector3 outward) {
        Vector3 normal = Vector3::Cross(b - a, c - a);
        // A triangle with almost no area has no usable normal direction, so it is left out. The
        // limit is on the squared length: a cross product shorter than 1e-6.
        if (normal.sqrMagnitude() < 1e-12f) return;
        // Swapping two corners reverses the winding, and their UVs must move with them. Negating
        // the normal then matches the new order without a second cross product.
        if (Vector3::Dot(normal, outward) < 0.0f) {
            std::swap(b, c);
            std::swap(ub, uc);
            normal = -normal;
        }
        normal = normal.normalized();
        for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
            // Taken before the push, so it is the index of the vertex about to be added. All four
            // arrays grow together.
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(p);
            normals.push_back(normal);
            uvs.push_back(uv);
        }
    }
    // A convex shape centred on the origin: outward is away from the centre of the face.
    void ConvexTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc) {
        // The centroid serves as the outward direction, which holds only while the origin lies
        // inside the shape.
        Triangle(a, b, c, ua, ub, uc, (a + b + c) / 3.0f);
    }
    // Corners must go round the edge in order, since the quad is split along the diagonal a-c.
    void ConvexQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud) {
        ConvexTriangle(a, b, c, ua, ub, uc);
        ConvexTriangle(a, c, d, ua, uc, ud);
    }

    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUVs(uvs);
        mesh->SetTriangles(indices);
        return mesh;
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

std::shared_ptr<Mesh> BuildCube() {
    FlatBuilder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Relies on vectors starting at zero. For axis 0 and side 1, n is (1, 0, 0), u is (0,
            // 0.5, 0) and v is (0, 0, 0.5), so the corners are (0.5, ±0.5, ±0.5).
            Vector3 n, u, v;
            n[axis] = side;
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vector3 c = n * h;
            b.ConvexQuad(c - u - v, c + u - v, c + u + v, c - u + v, {0, 0}, {1, 0}, {1, 1}, {0, 1});
        }
    return b.Build("Cube");
}

// Point on a sphere-like surface: ring 0 is the top pole.
Vector3 Spherical(float radius, float polar, float azimuth) {
    // Polar 0 gives (0, radius, 0) and polar PI/2 lies on the equator, where azimuth 0 points
    // along +x.
    return {radius * Mathf::Sin(polar) * Mathf::Cos(azimuth), radius * Mathf::Cos(polar),
            radius * Mathf::Sin(polar) * Mathf::Sin(azimuth)};
}

// Rings of a sphere cut at the equator and pulled apart by `halfHeight`: a capsule, or a
// sphere when halfHeight is 0.
std::shared_ptr<Mesh> BuildRounded(const char* name, float radius, float halfHeight, int segments, int rings) {
    FlatBuilder b;
    // The point lambda reads this by reference, so it must be set before each batch of points.
    float lift = 0.0f; // the current band's half sphere offset
    auto point = [&](int ring, int segment) {
        const float polar = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = 2.0f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
        Vector3 p = Spherical(radius, polar, azimuth);
        p.y += lift;
        return p;
    };
    auto uv = [&](int ring, int segment) {
        return Vector2{static_cast<float>(segment) / static_cast<float>(segments),
                       1.0f - static_cast<float>(ring) / static_cast<float>(rings)};
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s) {
            // Chosen per band, not per ring. With 10 rings, bands 0 to 4 move up and 5 to 9 move
            // down, so ring 5 is emitted at both heights and a capsule is left with a gap for the
            // wall below.
            lift = ring < rings / 2 ? halfHeight : -halfHeight;
            const Vector3 a = point(ring, s), c = point(ring + 1, s + 1);
            const Vector3 bb = point(ring, s + 1), d = point(ring + 1, s);
            // At the top pole a and bb coincide, and at the bottom pole c and d do, so the first
            // and last bands need one triangle per segment instead of two.
            if (ring > 0) b.ConvexTriangle(a, bb, c, uv(ring, s), uv(ring, s + 1), uv(ring + 1, s + 1));
            if (ring < rings - 1) b.ConvexTriangle(a, c, d, uv(ring, s), uv(ring + 1, s + 1), uv(ring + 1, s));
        }
    if (halfHeight > 0.0f) {
        // The straight part between the two half spheres (rings must be even).
        const int equator = rings / 2;
        lift = 0.0f;
        for (int s = 0; s < segments; ++s) {
            Vector3 top0 = point(equator, s), top1 = point(equator, s + 1);
            // Sets the heights directly, so the wall meets the half spheres without rounding from
            // the cosine. Its UVs repeat the equator's row, v = 0.5, from top to bottom.
            top0.y = top1.y = halfHeight;
            Vector3 bottom0 = top0, bottom1 = top1;
            bottom0.y = bottom1.y = -halfHeight;
            b.ConvexQuad(top0, top1, bottom1, bottom0, uv(equator, s), uv(equator, s + 1), uv(equator, s + 1),
                         uv(equator, s));
        }
    }
    return b.Build(name);
}

std::shared_ptr<Mesh> BuildCylinder() {
    FlatBuilder b;
    const int segments = 16;
    // h is half the height: the cylinder runs from y = -1 to 1.
    const float radius = 0.5f, h = 1.0f;
    auto rim = [&](int s, float y) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        return Vector3{radius * Mathf::Cos(a), y, radius * Mathf::Sin(a)};
    };
    for (int s = 0; s < segments; ++s) {
        const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        b.ConvexQuad(rim(s, h), rim(s + 1, h), rim(s + 1, -h), rim(s, -h), {u0, 1}, {u1, 1}, {u1, 0}, {u0, 0});
        // One fan triangle per cap. The outward vector takes the sign of y, so the same code faces
        // the top cap up and the bottom cap down. Rim offsets of ±0.5 around 0.5 fill the 0..1 UV
        // square.
        for (float y : {h, -h}) {
            const Vector3 p0 = rim(s, y), p1 = rim(s + 1, y);
            b.Triangle({0, y, 0}, p0, p1, {0.5f, 0.5f}, {0.5f + p0.x, 0.5f + p0.z}, {0.5f + p1.x, 0.5f + p1.z},
                       {0, y, 0});
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> BuildPlane() {
    FlatBuilder b;
    const int cells = 10;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // Cells are one unit wide and span -5 to 5, with the texture laid once across all of
            // them: cell 9 covers 4 to 5 and u from 0.9 to 1.
            const float x0 = static_cast<float>(i) - 5.0f, z0 = static_cast<float>(j) - 5.0f;
            const Vector2 uv0{i / 10.0f, j / 10.0f}, uv1{(i + 1) / 10.0f, (j + 1) / 10.0f};
            b.Triangle({x0, 0, z0}, {x0 + 1, 0, z0}, {x0 + 1, 0, z0 + 1}, uv0, {uv1.x, uv0.y}, uv1, Vector3::up);
            b.Triangle({x0, 0, z0}, {x0 + 1, 0, z0 + 1}, {x0, 0, z0 + 1}, uv0, uv1, {uv0.x, uv1.y}, Vector3::up);
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> BuildQuad() {
    FlatBuilder b;
    // A flat shape through the origin needs an explicit facing: its centroid lies in its own plane
    // and cannot tell front from back.
    b.Triangle({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0}, {1, 0}, {1, 1}, Vector3::back);
    b.Triangle({-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0}, {1, 1}, {0, 1}, Vector3::back);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube: return BuildCube();
    case PrimitiveType::Sphere: return BuildRounded("Sphere", 0.5f, 0.0f, 16, 10);
    case PrimitiveType::Capsule: return BuildRounded("Capsule", 0.5f, 0.5f, 16, 10);
    case PrimitiveType::Cylinder: return BuildCylinder();
    case PrimitiveType::Plane: return BuildPlane();
    case PrimitiveType::Quad: return BuildQuad();
    }
    return BuildCube();
}

} // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Shared so that every box in a scene can go out in one instanced draw.
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    // The enum value is the cache index, so a new type needs room in the array as well as a case
    // in Build. Changes to a cached mesh show in everything that uses it.
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) { return Build(type); }

} // namespace eng
