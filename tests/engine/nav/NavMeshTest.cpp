/*
 * Checks the navigation mesh on its own, without an engine or agents. Hand-made triangles go
 * through the builder, and the tests ask the resulting mesh for paths and nearest points, then
 * compare corners, cost and error text with values worked out from the geometry. The penalty tests
 * share a fixture in which north is the cheaper way, so a raised node cost shows up as a change of
 * side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace eng {
namespace {

// A refused build is recorded as a non-fatal failure with the builder's reason and returns null,
// so callers assert on the mesh before using it.
std::unique_ptr<NavMesh> Build(const test::NavTestGeometry& geometry) {
    std::string error;
    auto mesh = NavMeshBuilder::Build(geometry.vertices, geometry.indices, NavMeshSettings{}, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

bool Contains(const std::vector<NavNode>& nodes, NavNode node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

TEST(NavMeshTest, PathGoesAroundAWall) {
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, 10, 10);
    geometry.AddBox({-0.5f, 0, -6}, {0.5f, 2, 10});  // open only towards -z
    auto mesh = Build(geometry);
    ASSERT_TRUE(mesh);

    NavPath path;
    mesh->FindPath({-5, 0, 5}, {5, 0, 5}, path);
    ASSERT_FALSE(path.error) << path.errorMessage;
    // Start, one turn and end are the least a bent path can have.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5, 0.3f);
    EXPECT_NEAR(path.corners.back().x, 5, 0.3f);
    const auto lowest = std::min_element(path.corners.begin(), path.corners.end(),
                                         [](Vector3 a, Vector3 b) { return a.z < b.z; });
    EXPECT_LT(lowest->z, -6.0f);                 // turned round the wall's open end
    // From z = 5 down to z = -6 is 11 m, walked once on each side of the wall.
    EXPECT_GT(path.Length(), 2 * 11.0f);         // 5 m across would be the way through the wall
    EXPECT_NEAR(path.cost / NavMesh::COST_PER_METRE, path.Length(), path.Length() * 0.25);
}

TEST(NavMeshTest, SamplePositionSnapsOffMeshPointsToTheNearestWalkablePoint) {
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, 10, 10);
    geometry.AddBox({-2, 0, -2}, {2, 3, 2});
    auto mesh = Build(geometry);
    ASSERT_TRUE(mesh);

    Vector3 nearest;
    // The face at x = 2 is 0.5 m away and the next nearest 2 m, so the point must come out on the
    // +x side.
    ASSERT_TRUE(mesh->SamplePosition({1.5f, 0, 0}, 3, nearest));  // inside the block
    EXPECT_NEAR(nearest.x, 2.5f, 0.35f);                            // its face plus the agent radius
    EXPECT_NEAR(nearest.z, 0, 0.35f);
    EXPECT_FALSE(mesh->SamplePosition({40, 0, 0}, 3, nearest));

    NavPath path;
    mesh->FindPath({-8, 0, -8}, {1.5f, 0, 0}, path);
    ASSERT_FALSE(path.error) << path.errorMessage;
    // Nearest still holds the first sample's result, so this also relies on the failed sample
    // above leaving its output alone.
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), nearest), 0, 0.05f);
}

TEST(NavMeshTest, UnreachableAndOffMeshEndsFail) {
    test::NavTestGeometry geometry;
    geometry.AddFloor(-10, -10, -2, 10);
    geometry.AddFloor(2, -10, 10, 10);  // a 4 m gap nobody crosses
    auto mesh = Build(geometry);
    ASSERT_TRUE(mesh);

    NavPath path;
    mesh->FindPath({-5, 0, 0}, {5, 0, 0}, path);
    EXPECT_TRUE(path.error);
    EXPECT_STREQ(path.errorMessage, "destination is unreachable");
    // A failed search must hand back no nodes or corners, since callers reuse one path object for
    // many searches.
    EXPECT_TRUE(path.nodes.empty());
    EXPECT_TRUE(path.corners.empty());

    mesh->FindPath({-5, 0, 0}, {50, 0, 0}, path);
    EXPECT_STREQ(path.errorMessage, "destination is off the navigation mesh");

    // Walkers may settle for the reachable point nearest the end: the near edge of the gap.
    mesh->FindPath({-5, 0, 0}, {5, 0, 0}, path, NavMesh::DEFAULT_SNAP_DISTANCE, true);
    // With partial paths accepted, the same request that failed above succeeds and is marked by
    // the partial flag instead.
    ASSERT_FALSE(path.error);
    EXPECT_TRUE(path.partial);
    // The floor ends at x = -2 and the agent radius takes off another 0.5 m.
    EXPECT_NEAR(path.corners.back().x, -2.5f, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 0, 0.3f);
}

TEST(NavMeshTest, BadInputIsRefusedWithAReason) {
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        NavMeshSettings settings;
        const char* fragment;
    };
    NavMeshSettings badSlope;
    badSlope.agentMaxSlope = 95;
    // Wound to face up: (0, 0, 1) x (1, 0, 0) = (0, 1, 0). The rows that use it are therefore
    // refused for their indices or settings, not for a downward face.
    const std::vector<Vector3> triangle = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const Case cases[] = {
        {{}, {}, {}, "no triangles"},
        {triangle, {0, 1}, {}, "multiple of 3"},
        {triangle, {0, 1, 7}, {}, "past the vertex list"},
        {triangle, {0, 1, 2}, badSlope, "out of range"},
        {{{0, 0, 0}, {0, 5, 0}, {0, 0, 5}}, {0, 1, 2}, {}, "no walkable surface"},  // a lone wall
        {{{0, 0, 0}, {0, 0, 1}, {NAN, 0, 0}}, {0, 1, 2}, {}, "not a finite number"},
        {{{0, 0, 0}, {0, 0, 1e7f}, {1e7f, 0, 0}}, {0, 1, 2}, {}, "too large"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so text left by one refusal cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(NavMeshBuilder::Build(c.vertices, c.indices, c.settings, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// A block splits the floor into a short northern and a long southern corridor between the ends.
class NavPenaltyTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::NavTestGeometry geometry;
        geometry.AddFloor(-10, -10, 10, 10);
        geometry.AddBox({-6, 0, -4}, {6, 2, 6});
        mesh = Build(geometry);
        ASSERT_TRUE(mesh);
        // The middle of the northern corridor, which runs from z = 6 to 10. The node found here is
        // the one the tests make dearer.
        ASSERT_TRUE(mesh->SamplePosition({0, 0, 8}, 1, northPoint, &northNode));
    }

    // Searches anew and overwrites the path member, so cost and nodes read afterwards belong to
    // the latest call.
    bool GoesNorth() {
        mesh->FindPath(START, END, path);
        EXPECT_FALSE(path.error) << path.errorMessage;
        return std::any_of(path.corners.begin(), path.corners.end(), [](Vector3 c) { return c.z > 6; });
    }

    static constexpr Vector3 START{-8, 0, 3};
    static constexpr Vector3 END{8, 0, 3};
    std::unique_ptr<NavMesh> mesh;
    NavPath path;
    Vector3 northPoint;
    NavNode northNode = 0;
};

TEST_F(NavPenaltyTest, APenaltyCountsExactlyAgainstTheDetour) {
    ASSERT_TRUE(GoesNorth());
    ASSERT_TRUE(Contains(path.nodes, northNode));
    const double northCost = path.cost;
    // Far more than the detour can cost, which forces the southern route so that its price can be
    // measured.
    mesh->SetPenalty(northNode, 1'000'000);
    ASSERT_FALSE(GoesNorth());
    const double detour = path.cost - northCost;
    EXPECT_GT(detour, 5 * NavMesh::COST_PER_METRE);

    // Suppose north costs 20'000 and south 28'000: the detour is 8'000, a penalty of 7'950 keeps
    // north at 27'950, and 8'050 makes it 28'050 and loses. The margin of 50 also covers the
    // fraction the cast drops.
    mesh->SetPenalty(northNode, static_cast<uint32_t>(detour) - 50);
    EXPECT_TRUE(GoesNorth());
    // The penalty enters the cost once, at face value.
    EXPECT_NEAR(path.cost, northCost + mesh->GetPenalty(northNode), 1.0);
    mesh->SetPenalty(northNode, static_cast<uint32_t>(detour) + 50);
    EXPECT_FALSE(GoesNorth());
}

TEST_F(NavPenaltyTest, PenalisingAPathSteersTheNextOneToTheOtherCorridor) {
    ASSERT_TRUE(GoesNorth());
    for (NavNode node : path.nodes) mesh->AddPenalty(node, 10'000);
    EXPECT_FALSE(GoesNorth());
    EXPECT_FALSE(Contains(path.nodes, northNode));

    mesh->ResetPenalties();
    EXPECT_TRUE(GoesNorth());
}

TEST_F(NavPenaltyTest, PenaltiesSaturateAndIgnoreUnknownNodes) {
    mesh->SetPenalty(northNode, 0xFFFFFFF0u);
    // The value is 15 below the maximum; a plain 32-bit addition of 100 would wrap to 84 and make
    // the node almost free.
    mesh->AddPenalty(northNode, 100);
    EXPECT_EQ(mesh->GetPenalty(northNode), 0xFFFFFFFFu);
    // The node count is the first index past the end.
    mesh->AddPenalty(static_cast<NavNode>(mesh->nodeCount()), 5);
    EXPECT_EQ(mesh->GetPenalty(static_cast<NavNode>(mesh->nodeCount())), 0u);
}

}  // namespace
}  // namespace eng
