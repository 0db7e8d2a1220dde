#include <cmath>
#include <vector>

#include "TankFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicles/TankDumpWheelGroup.h"
#include "game/vehicles/TankTrackGenerator.h"
#include "game/vehicles/TankTrackPath.h"

using namespace Orvan::Kel::FPS;
using eng::Vector2;

namespace {

bool Finite(eng::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

TEST(TankTrackPathTest, OuterTangentLeavesAndMeetsEachWheelSquarelyOnTheOutside) {
    const struct {
        TrackCircle a, b;
    } cases[] = {
        {{{0, 0}, 0.4f}, {{2, 0}, 0.4f}},     // equal wheels in a row
        {{{0, 0}, 0.5f}, {{3, 1}, 0.2f}},     // a large wheel to a small one
        {{{1, 2}, 0.2f}, {{-1, 0.5f}, 0.6f}}, // a small one to a large one, backward
    };
    for (const auto& c : cases) {
        const TrackTangent t = OuterTangent(c.a, c.b);
        const Vector2 run = t.arrival - t.departure;
        EXPECT_NEAR((t.departure - c.a.center).magnitude(), c.a.radius, 1e-4f);
        EXPECT_NEAR((t.arrival - c.b.center).magnitude(), c.b.radius, 1e-4f);
        EXPECT_NEAR(Vector2::Dot(run, t.departure - c.a.center), 0, 1e-4f) << "touches a";
        EXPECT_NEAR(Vector2::Dot(run, t.arrival - c.b.center), 0, 1e-4f) << "touches b";
        EXPECT_LT(Cross(run, t.departure - c.a.center), 0) << "the outside is on the right of the run";
    }
}

TEST(TankTrackPathTest, OverlappingOrCoincidentWheelsStillGiveAFiniteLoop) {
    const std::vector<std::vector<TrackCircle>> loops = {
        {{{0, 0}, 0.4f}, {{0.1f, 0}, 0.1f}, {{1, 1}, 0.3f}},  // one wheel inside another
        {{{0, 0}, 0.4f}, {{0, 0}, 0.4f}, {{1, 1}, 0.3f}},     // two in the same place
        {{{0, 0}, 0.4f}, {{0, 0}, 0.2f}},                     // concentric
        {{{0, 0}, 0.4f}},                                     // alone
    };
    for (const auto& circles : loops) {
        std::vector<PointData> points;
        BuildTrackPoints(circles, points);
        ASSERT_GE(points.size(), 2u);
        for (const PointData& point : points) {
            EXPECT_TRUE(Finite(point.p) && Finite(point.n));
            EXPECT_TRUE(std::isfinite(point.distance));
        }
    }
}

// Two wheels 3 m apart with a third between them on the lower run: the belt bends half round
// each end wheel and not at all at the middle one.
TEST(TankTrackPathTest, LoopArcsRoundTheBendsAndOnlyDepartsFromAStraightRun) {
    const float r = 0.5f;
    const std::vector<TrackCircle> circles = {{{0, 0}, r}, {{1.5f, 0}, r}, {{3, 0}, r}};
    std::vector<PointData> points;
    BuildTrackPoints(circles, points);
    int perWheel[4] = {};
    for (const PointData& point : points) ++perWheel[point.boneIndex];
    EXPECT_EQ(perWheel[2], 1) << "no bend at the middle wheel: its departure point alone";
    // Half round in steps of 10 degrees (17 when rounding leaves the bend a hair under 180), the
    // departure point, and at the first wheel the copy that closes the loop.
    EXPECT_NEAR(perWheel[1], 18 + 1 + 1, 1);
    EXPECT_NEAR(perWheel[3], 18 + 1, 1);

    EXPECT_EQ(points.back().p, points.front().p) << "closed";
    for (size_t j = 1; j < points.size(); ++j) EXPECT_GE(points[j].distance, points[j - 1].distance);
    const float length = 2 * 3 + 2 * eng::Mathf::PI * r;
    EXPECT_NEAR(points.back().distance, length, 0.01f * length);
    for (const PointData& point : points) {
        EXPECT_NEAR(point.n.magnitude(), 1, 1e-4f);
        EXPECT_GT(eng::Vector3::Dot(point.n, point.p - eng::Vector3(1.5f, 0, 0)), 0) << "normals point out";
    }
}

// The shipped tank's belts: built round their wheels, riding them, and scrolled by the sprockets
// as fast as the ground goes by.
TEST_F(TankTest, TracksWrapTheWheelsAndTheirTreadMovesWithTheGround) {
    std::vector<TankTrackGenerator*> tracks;
    tank->GetComponentsInChildren(tracks);
    ASSERT_EQ(tracks.size(), 2u);
    for (TankTrackGenerator* track : tracks) {
        ASSERT_NE(track->mesh(), nullptr);
        EXPECT_EQ(track->mesh()->vertexCount(), 8 * static_cast<int>(track->points.size()));
        auto* renderer = track->GetComponent<eng::SkinnedMeshRenderer>();
        renderer->PrepareFrame();  // what the renderer does each frame; this world has none
        const eng::Mesh& posed = renderer->skinnedMesh();
        ASSERT_GT(posed.vertexCount(), 0);
        for (const eng::Vector3& v : posed.vertices()) ASSERT_TRUE(Finite(v));
        EXPECT_NEAR(posed.bounds().min().y, 0, 0.05f) << "the lower run lies on the ground";
    }

    auto offset = [](TankTrackGenerator* track) {
        return track->GetComponent<eng::SkinnedMeshRenderer>()->material()->mainTextureOffset().x;
    };
    const float scale = tracks[0]->GetComponent<eng::SkinnedMeshRenderer>()->material()->GetTextureScale("_MainTex").x;
    Stick(0, 1);
    Run(4);  // at top speed, where the wheels roll without slipping
    const float before[2] = {offset(tracks[0]), offset(tracks[1])};
    const eng::Vector3 start = Position();
    Run(2);
    const float travelled = (Position() - start).magnitude();
    ASSERT_GT(travelled, 5);
    for (int i = 0; i < 2; ++i) {
        const float tread = (before[i] - offset(tracks[i])) / scale;  // metres of belt gone by
        EXPECT_NEAR(tread, travelled, 0.05f * travelled) << tracks[i]->name();
    }
    const TankDumpWheelGroup* sprockets = tracks[0]->tankDumpWheelGroup.get();
    ASSERT_NE(sprockets, nullptr);
    EXPECT_LT(sprockets->scrollLeft, 0);
    EXPECT_GT(sprockets->scrollRight, 0);
}

}  // namespace
