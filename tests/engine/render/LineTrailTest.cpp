/*
 * Checks the point lists behind the two strip renderers. A line's points are set by the caller and
 * can be read back at once, while a trail gathers its own from the object's movement as frames are
 * stepped and drops them by age.
 */
#include "HeadlessFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;
using namespace eng::test;

using Strips = HeadlessRender;

TEST_F(Strips, LinePointsInWorldOrLocalSpace) {
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    const Vector3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}};
    line.SetPositions(points);
    line.SetWidth(0.5f);
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), Vector3(2, 3, 0));
    // An index past the end gives zero.
    EXPECT_EQ(line.GetPosition(7), Vector3::zero);
    // A height of 3 plus half the width, 0.25, at either end.
    EXPECT_NEAR(line.bounds().size().y, 3.5f, 1e-5f);

    line.transform().SetPosition({10, 0, 0});
    // World-space points ignore the transform; in local space the same centre moves by 10 to 11.
    EXPECT_NEAR(line.bounds().center.x, 1.0f, 1e-5f);
    line.useWorldSpace = false;
    EXPECT_NEAR(line.bounds().center.x, 11.0f, 1e-5f);
    line.SetPositionCount(1);
    EXPECT_EQ(line.positionCount(), 1);
}

TEST_F(Strips, TrailKeepsPointsForItsTimeAndClears) {
    TrailRenderer& trail = GameObject::Create("Trail").AddComponent<TrailRenderer>();
    trail.time = 0.11f;
    for (int i = 0; i < 20; ++i) {
        trail.transform().SetPosition({static_cast<float>(i), 0, 0});
        Step();
    }
    // One point per frame, each living 0.11 s: the ones from the last six frames.
    EXPECT_EQ(trail.positionCount(), 6);
    // Ages run from 0 to 0.10 s, so x = 14 to 19 remain. A time of 0.11 keeps the limit clear of
    // rounding.
    EXPECT_EQ(trail.GetPosition(0), Vector3(14, 0, 0));
    EXPECT_EQ(trail.GetPosition(trail.positionCount() - 1), Vector3(19, 0, 0));

    Step(3); // standing still adds nothing, and the old points expire
    // After 0.06 s more, only the points from x = 17, 18 and 19 are still young enough.
    EXPECT_EQ(trail.positionCount(), 3);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    trail.emitting = false;
    trail.transform().SetPosition({50, 0, 0});
    Step();
    EXPECT_EQ(trail.positionCount(), 0);
}
