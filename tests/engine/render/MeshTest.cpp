/*
 * Checks mesh storage and geometry: buffer reuse, the dropping of invalid triangles, normals,
 * bounds and the built-in primitives, and finally skinning. Plain meshes are tested without an
 * engine; the skinned one needs bones in a scene and a step after each pose change. Triangles are
 * validated against the current vertices, so vertices have to be set before the indices that use
 * them.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace eng;

TEST(Mesh, RebuildAtSameOrSmallerSizeKeepsItsStorage) {
    Mesh mesh;
    std::vector<Vector3> points(64, Vector3::one);
    std::vector<std::uint32_t> indices(60, 0);
    mesh.SetVertices(points);
    mesh.SetTriangles(indices);
    // These addresses are kept for comparison: if they are unchanged after a refill, the vectors
    // did not reallocate.
    const Vector3* vertexStorage = mesh.vertices().data();
    const std::uint32_t* indexStorage = mesh.triangles().data();
    const auto version = mesh.version();

    points.assign(40, Vector3::up);
    indices.assign(30, 1);
    mesh.SetVertices(points);
    mesh.SetTriangles(indices);
    EXPECT_EQ(mesh.vertices().data(), vertexStorage);
    EXPECT_EQ(mesh.triangles().data(), indexStorage);
    EXPECT_EQ(mesh.vertexCount(), 40);
    EXPECT_GT(mesh.version(), version); // the GPU copy knows to refresh
    // Clear empties the mesh but keeps its capacity, so the next fill lands in the same memory.
    mesh.Clear();
    mesh.SetVertices(points);
    EXPECT_EQ(mesh.vertices().data(), vertexStorage);
}

TEST(Mesh, TrianglesReachingPastTheVerticesAreDropped) {
    Mesh mesh;
    const Vector3 points[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.SetVertices(points);
    // Vertex 7 is out of range for three points, and the trailing 2, 1 is not a whole triangle;
    // both go, and the valid first triple stays.
    const std::uint32_t indices[] = {0, 1, 2, 0, 1, 7, 2, 1};
    mesh.SetTriangles(indices);
    EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(mesh.triangles(3).empty());

    // Shrinking the vertices drops the triangles that used the missing ones.
    const Vector3 fewer[] = {{0, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(fewer);
    EXPECT_TRUE(mesh.triangles().empty());
    mesh.RecalculateNormals();
    // With no triangles left there is still one normal per vertex, so the arrays stay the same
    // length.
    EXPECT_EQ(mesh.normals().size(), 2u);
}

TEST(Mesh, NormalsAreRecalculatedPerIndexNotWeldedByPosition) {
    // Two faces of a roof meeting at the ridge: split ridge vertices stay flat, shared ones blend.
    const Vector3 split[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 2}, {1, 1, 1}};
    Mesh mesh;
    mesh.SetVertices(split);
    const std::uint32_t two[] = {0, 1, 2, 3, 4, 5};
    mesh.SetTriangles(two);
    mesh.RecalculateNormals();
    // Vertices 1 and 3 share a position but not an index. Their faces point along (0, 1, -1) and
    // (0, 1, 1), and each keeps its own direction.
    EXPECT_NE(mesh.normals()[1], mesh.normals()[3]);
    EXPECT_EQ(mesh.normals()[0], mesh.normals()[1]);

    const std::uint32_t shared[] = {0, 1, 2, 1, 4, 2};
    mesh.SetTriangles(shared);
    mesh.RecalculateNormals();
    EXPECT_NEAR(mesh.normals()[1].magnitude(), 1.0f, 1e-5f);
    // Vertex 1 now belongs to both faces, so its normal is their sum, straight up once normalised,
    // while vertex 0 keeps the slope of its single face.
    EXPECT_NE(mesh.normals()[1], mesh.normals()[0]);
}

TEST(Mesh, BoundsAreComputedAndCanBeOverridden) {
    auto capsule = Mesh::Primitive(PrimitiveType::Capsule);
    EXPECT_NEAR(capsule->bounds().size().y, 2.0f, 1e-4f);
    // The tolerance is looser across than along, since a round section made of flat facets may
    // fall slightly short of its full diameter.
    EXPECT_NEAR(capsule->bounds().size().x, 1.0f, 0.02f);
    // Copied by value, so the overridden bounds stay with this local mesh.
    Mesh copy = *Mesh::CreatePrimitive(PrimitiveType::Cube);
    copy.SetBounds(Bounds(Vector3::zero, Vector3::one * 10));
    EXPECT_EQ(copy.bounds().size(), Vector3::one * 10);
}

TEST(Mesh, PrimitivesAreFlatAndWoundWithTheirNormalsOutward) {
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Mesh& mesh = *Mesh::Primitive(type);
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const auto& t = mesh.triangles();
        ASSERT_FALSE(t.empty());
        ASSERT_EQ(n.size(), v.size());
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).normalized();
            // Clockwise from the front, so the winding normal is the stored one at every corner.
            for (int k = 0; k < 3; ++k) ASSERT_GT(Vector3::Dot(face, n[t[i + k]]), 0.999f);
            const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The solids are centred on the origin, so the direction to a triangle's centre tells
            // outward from inward. A flat sheet has no inside, so the check is skipped for it.
            if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
                ASSERT_GT(Vector3::Dot(face, centroid), 0.0f);
            }
        }
    }
    // Flat shading shares no corners: 6 faces * 2 triangles * 3 corners = 36.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube)->vertexCount(), 36);
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->normals()[0], Vector3::back);
    // Repeated requests return one cached mesh, so a change made through it would reach every
    // user.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube).get(), Mesh::Primitive(PrimitiveType::Cube).get());
}

using SkinnedMesh = eng::test::HeadlessRender;

TEST_F(SkinnedMesh, VerticesFollowTheirBonesAndBoundsFollowThePose) {
    // A two-vertex "mesh" with one vertex on each bone (as a line of two points plus a third so
    // it is a triangle), bound with both bones at the origin.
    auto mesh = std::make_shared<Mesh>();
    const Vector3 points[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->SetVertices(points);
    const std::uint32_t tri[] = {0, 1, 2};
    mesh->SetTriangles(tri);
    BoneWeight first, second, half;
    // Only the index is set: a fresh BoneWeight already puts its full weight on its first slot,
    // which starts at bone 0.
    second.boneIndex[0] = 1;
    half.boneIndex[0] = 0;
    half.boneIndex[1] = 1;
    half.weight[0] = half.weight[1] = 0.5f;
    const BoneWeight weights[] = {first, second, half};
    mesh->SetBoneWeights(weights);
    // With identity bind poses a bone's movement applies to the vertices directly.
    const Matrix4x4 binds[] = {Matrix4x4::identity, Matrix4x4::identity};
    mesh->SetBindPoses(binds);

    GameObject& root = GameObject::Create("Rig");
    GameObject& boneA = GameObject::Create("A", &root.transform());
    GameObject& boneB = GameObject::Create("B", &root.transform());
    auto& skin = root.AddComponent<SkinnedMeshRenderer>(mesh, std::make_shared<Material>());
    skin.bones = {&boneA.transform(), &boneB.transform()};
    skin.rootBone = &root.transform();

    boneB.transform().SetPosition({0, 0, 5});
    Step();
    const auto& posed = skin.skinnedMesh().vertices();
    EXPECT_EQ(posed[0], Vector3(0, 0, 0));
    EXPECT_EQ(posed[1], Vector3(0, 1, 5));
    // Half of each bone: 0.5 * 0 + 0.5 * 5 = 2.5 along z.
    EXPECT_EQ(posed[2], Vector3(1, 0, 2.5f));
    EXPECT_NEAR(skin.bounds().max().z, 5.0f, 1e-5f);

    boneB.transform().SetPosition({0, 0, 0});
    Step();
    // The bounds must shrink again with the pose, not just grow to cover the farthest one so far.
    EXPECT_NEAR(skin.bounds().max().z, 0.0f, 1e-5f);
}
