/*
 * Checks physics queries against simple shapes whose answers can be worked out by hand: rays, line
 * casts, sphere overlaps and the export of static triangles. A typical test places colliders,
 * queries without stepping, and compares the distance, normal or collider found. Tests step where
 * time matters, as with a door that has long stood still or a bullet in flight. The tests share
 * the fixture's helpers and build their own scene each time.
 */
#include <array>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace eng::test {

using QueryTest = PhysicsTest;

// The farther box is created first, so creation order cannot give the right answer by luck. The
// sphere's near surface is at 5 - 0.5 = 4.5.
TEST_F(QueryTest, RayReportsTheNearestHitWithExactPointNormalAndOwner) {
    auto& far = Box({0, 0, 10}, Vector3::one, "Far");
    auto& near = Sphere({0, 0, 5}, 0.5f, "Near");
    Rigidbody& body = WithBody(near);
    body.SetUseGravity(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &near.transform());
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3::back);

    // Starts behind the sphere, so only the box is ahead: its front face is at 9.5, and 9.5 - 7 =
    // 2.5.
    ASSERT_TRUE(Physics::Linecast({0, 0, 7}, {0, 0, 20}, hit));
    EXPECT_EQ(hit.collider, &far);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    // The range ends 0.1 short of the sphere's surface at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.4f));
}

TEST_F(QueryTest, RotatedBoxesAndCapsulesAreHitExactly) {
    auto& box = Box({0, 0, 0}, {2, 2, 2});
    // Turned 45 degrees, the box points a vertical edge at the ray. That edge is half a diagonal,
    // sqrt(2), from the centre, so the hit comes at about 3.586 and not at 4.
    box.transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, Vector3::right, hit));
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-5f);

    GameObject& pill = GameObject::Create("Pill");
    pill.transform().SetPosition({0, 0, 10});
    auto& capsule = pill.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // The height includes both round caps: the tip is 1.5 above the centre and the straight side
    // runs 1.0 up and down from it.
    capsule.SetHeight(3);
    ASSERT_TRUE(Physics::Raycast({0, 5, 10}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 5 - 1.5f, 1e-5f);
    // At 0.7 up, the ray meets the straight side, not a cap, so the normal is exactly level and
    // the distance is 3 - 0.5.
    ASSERT_TRUE(Physics::Raycast({-3, 0.7f, 10}, Vector3::right, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3::left);
}

TEST_F(QueryTest, MasksExcludeLayersAndTriggersAreHitUnlessIgnored) {
    auto& hidden = Box({0, 0, 3}, Vector3::one, "IgnoreRaycast");
    hidden.gameObject().SetLayer(Physics::IGNORE_RAYCAST_LAYER);
    auto& trigger = Box({0, 0, 6}, Vector3::one, "Trigger");
    trigger.SetIsTrigger(true);
    auto& wall = Box({0, 0, 9}, Vector3::one, "Wall");
    wall.gameObject().SetLayer(8);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));  // default mask skips layer 2
    EXPECT_EQ(hit.collider, &trigger);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, Physics::INFINITE, Physics::DEFAULT_RAYCAST_LAYERS,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &wall);
    // Layer 9 holds nothing here, so a mask of that layer alone must miss all three boxes.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, Physics::INFINITE, LayerMask::GetMask({9})));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, Physics::INFINITE, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.collider, &hidden);
    // Changes the setting used by queries that name no trigger interaction. The same call that hit
    // the trigger above now goes on to the wall, while the default mask still skips the nearest
    // box.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &wall);
}

TEST_F(QueryTest, MovedStaticColliderIsSeenFromTheNextFrameAndAtOnceOnceItMoves) {
    auto& door = Box({0, 0, 5}, Vector3::one, "Door");
    Step(100);  // long still: not watched between full syncs
    door.transform().SetPosition({10, 0, 5});
    // An explicit sync is what makes this move visible without running a frame.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, Vector3::forward));
    door.transform().SetPosition({20, 0, 5});  // moving lately: every query sees it
    EXPECT_TRUE(Physics::Raycast({20, 0, 0}, Vector3::forward));
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, Vector3::forward));
    // Lets the door count as still again. This time no sync is called: the single frame below must
    // pick up the move by itself.
    Step(100);
    door.transform().SetPosition({30, 0, 5});
    Step();
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, Vector3::forward));
}

TEST_F(QueryTest, NonFiniteQueriesFindNothing) {
    Box({0, 0, 0}, {100, 100, 100});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Vector3::forward));
    // Starts outside the box, whose near face is at z = -50, and points at it. Only the NaN in the
    // direction can make this ray miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, -90}, {0, nan, 1}));
    EXPECT_TRUE(Physics::OverlapSphere({0, nan, 0}, 1).empty());
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, nan));
    // An unlimited radius is a valid query, unlike NaN, and must still find the box.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, Physics::INFINITE).size(), 1u);
}

TEST_F(QueryTest, RayStartingInsideAColliderSkipsIt) {
    // Reaches 2 m each way, so the origin is inside it and the ray has to leave through its far
    // face. That exit must not count as a hit, here or in the collider's own Raycast below.
    auto& inside = Box({0, 0, 0}, {4, 4, 4});
    auto& ahead = Sphere({0, 0, 5}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &ahead);
    EXPECT_FALSE(inside.Raycast(Ray({0, 0, 0}, Vector3::forward), hit, 10));
}

TEST_F(QueryTest, RaycastNonAllocFillsNearestFirstUpToTheBuffer) {
    // Created farthest first, so the results have to be sorted to pass. Front faces lie at 2i -
    // 0.1: 1.9, 3.9, 5.9, 7.9 and 9.9.
    for (int i = 5; i >= 1; --i) Box({0, 0, 2.0f * float(i)}, {1, 1, 0.2f});
    std::array<RaycastHit, 3> buffer;
    const int count = Physics::RaycastNonAlloc(Ray({0, 0, 0}, Vector3::forward), buffer);
    ASSERT_EQ(count, 3);
    EXPECT_FLOAT_EQ(buffer[0].distance, 1.9f);
    EXPECT_FLOAT_EQ(buffer[1].distance, 3.9f);
    EXPECT_FLOAT_EQ(buffer[2].distance, 5.9f);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, Vector3::forward)).size(), 5u);
    // A range of 4 reaches only the faces at 1.9 and 3.9, so the count is the number found and not
    // the buffer's size.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, Vector3::forward), buffer, 4), 2);
}

TEST_F(QueryTest, SphereOverlapIsExactNearestFirstAndFindsEverythingFarAway) {
    auto& box = Box({3, 0, 0}, {2, 2, 2});     // surface 2 m from the origin
    auto& ball = Sphere({0, 0, 1.5f}, 0.5f);  // surface 1 m away
    auto& far = Sphere({900000, 0, 0}, 1);
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 0, 0}, 1.99f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &ball);
    // The same vector is passed again: its old entry must be replaced, since appending would give
    // three.
    Physics::OverlapSphere({0, 0, 0}, 2.01f, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &ball);
    EXPECT_EQ(found[1], &box);
    // The far ball's surface is 899999 m away, inside the radius, and must not be lost at that
    // distance.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1000000).size(), 3u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1000000).back(), &far);
    std::array<Collider*, 1> one;
    // With room for one result, the nearest must be the one kept.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1000000, one), 1);
    EXPECT_EQ(one[0], &ball);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.01f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.99f));
    // From outside, the closest point is on the near face at x = 3 - 1. A point inside the box is
    // returned unchanged, as the next check shows.
    EXPECT_EQ(box.ClosestPoint({0, 0, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(box.ClosestPoint({3, 0, 0}), Vector3(3, 0, 0));
}

TEST_F(QueryTest, FastProjectileWithLookAheadRayNeverPassesAThinTarget) {
    // A 300 m/s body moves 6 m per step; a 10 m ray ahead each step must find a 5 cm plate.
    for (float plateZ : {17.0f, 31.3f, 59.99f, 102.5f}) {
        auto& plate = Box({0, 0, plateZ}, {2, 2, 0.05f}, "Plate");
        auto& bullet = Sphere({0, 0, 0}, 0.02f, "Bullet");
        bullet.gameObject().SetLayer(Physics::IGNORE_RAYCAST_LAYER);
        Rigidbody& body = WithBody(bullet);
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, 300});
        bool hitPlate = false;
        // Forty steps cover 240 m, past the farthest plate. For the plate at 17, rays from 0 and 6
        // reach only 10 and 16; the one from 12 finds it. Ray length must stay above the 6 m step,
        // or gaps would open between rays.
        for (int step = 0; step < 40 && !hitPlate; ++step) {
            RaycastHit hit;
            hitPlate = Physics::Raycast(bullet.transform().position(), Vector3::forward, hit, 10) && hit.collider == &plate;
            Step();
        }
        EXPECT_TRUE(hitPlate) << plateZ;
        Destroy(&plate.gameObject());
        Destroy(&bullet.gameObject());
        Step();
    }
}

TEST_F(QueryTest, MeshColliderIsHitFromBothSidesAndRefusesBadMeshes) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Both triangles are wound to face up: for the first, (b - a) x (c - a) is (0, 4, 0). A hit
    // from below must therefore report the normal turned towards the ray.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    GameObject& floor = GameObject::Create("Floor");
    auto& collider = floor.AddComponent<MeshCollider>();
    collider.SetMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 2, 0.5f}, Vector3::down, hit));
    EXPECT_FLOAT_EQ(hit.distance, 2);
    EXPECT_EQ(hit.normal, Vector3::up);
    ASSERT_TRUE(Physics::Raycast({0.5f, -2, 0.5f}, Vector3::up, hit));
    EXPECT_EQ(hit.normal, Vector3::down);

    LogCapture log;
    auto bad = std::make_shared<TriangleMesh>();
    bad->vertices = {{0, 0, 0}};
    // Refers to vertices 1 and 2 although only vertex 0 exists. The mesh must be refused and the
    // earlier one kept, which the final ray confirms.
    bad->indices = {0, 1, 2};
    collider.SetMesh(bad);
    EXPECT_TRUE(log.Contains("Mesh not applied"));
    EXPECT_TRUE(Physics::Raycast({0.5f, 2, 0.5f}, Vector3::down));
}

TEST_F(QueryTest, StaticTrianglesCoverSolidStaticCollidersOnTheMask) {
    Box({0, 0, 0}, {2, 1, 2});
    Sphere({5, 0, 0}, 1);
    auto& trigger = Box({0, 5, 0}, Vector3::one);
    trigger.SetIsTrigger(true);
    auto& moving = Box({0, 10, 0}, Vector3::one);
    WithBody(moving);
    auto& other = Box({0, -5, 0}, Vector3::one);
    other.gameObject().SetLayer(9);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Bit 0 selects layer 0 only, which leaves out the box on layer 9.
    world.GetStaticTriangles(vertices, indices, LayerMask::FromBits(1));
    // A box gives 12 triangles, or 36 indices; the sphere must add at least one more.
    ASSERT_GE(indices.size(), 36u + 3u);
    // The box's top face points up: (b - a) x (c - a) outward.
    int upward = 0;
    // Relies on the box, created first, filling the first 36 indices. It is centred on the origin,
    // so a triangle's centroid also points outward and its dot product with the normal must be
    // positive.
    for (size_t i = 0; i < 36; i += 3) {
        const Vector3 a = vertices[size_t(indices[i])], b = vertices[size_t(indices[i + 1])], c = vertices[size_t(indices[i + 2])];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), 0);
        upward += n.y > 0 && a.y > 0.49f;
    }
    EXPECT_EQ(upward, 2);
    for (Vector3 v : vertices) EXPECT_LT(v.y, 1.01f);  // nothing from the trigger or the body
}

}  // namespace eng::test
