/*
 * Checks containment, overlap and ray hits for boxes, rectangles and planes, with most attention
 * to what happens exactly on an edge. A box is built from its centre and full size and counts its
 * faces as inside. A rectangle is built from a corner and a size and excludes its far edges. The
 * ray queries return whether they hit and write the distance through a reference.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/Near.h"

using namespace eng;

TEST(Bounds, IntersectRay) {
    // A size of 2 around the origin spans -1 to 1 on each axis.
    const Bounds box{Vector3::zero, Vector3{2, 2, 2}};
    struct Case { Vector3 origin, direction; bool hit; float distance; };
    // Distances are true lengths even when the direction given is not a unit vector: the diagonal
    // case travels from (-5, -5) to (-1, -1), which is 4 * sqrt(2).
    const Case cases[] = {
        {{0, 0, -5}, Vector3::forward, true, 4},
        {{0, 3, -5}, Vector3::forward, false, 0},
        {{0, 0, -5}, Vector3::back, false, 0},
        {{-5, -5, 0}, {1, 1, 0}, true, 4 * Mathf::Sqrt(2)},
        // Grazing along a face still counts.
        {{1, 0, -5}, Vector3::forward, true, 4},
        // From inside the entry lies behind the origin.
        {{0, 0, 0.5f}, Vector3::forward, true, -1.5f},
    };
    for (const Case& c : cases) {
        float distance = 123;
        EXPECT_EQ(box.IntersectRay(Ray{c.origin, c.direction}, distance), c.hit) << c.origin.x << " " << c.origin.y;
        // Distance is compared only on a hit, so this test promises nothing about its value after
        // a miss.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

TEST(Bounds, ContainsEncapsulateAndDistances) {
    Bounds box{Vector3{1, 1, 1}, Vector3{2, 2, 2}};
    EXPECT_TRUE(Near(box.min(), Vector3::zero));
    EXPECT_TRUE(box.Contains({2, 2, 2}));
    EXPECT_FALSE(box.Contains({2.01f, 1, 1}));
    box.Encapsulate(Vector3{-1, 1, 5});
    EXPECT_TRUE(Near(box.min(), {-1, 0, 0}));
    EXPECT_TRUE(Near(box.max(), {2, 2, 5}));
    box.Encapsulate(Bounds{Vector3{0, 10, 0}, Vector3::one});
    EXPECT_NEAR(box.max().y, 10.5f, 1e-5f);
    // The amount is added to the whole size and not to each side: x ran from -1 to 2, so 3 becomes
    // 4.
    box.Expand(1);
    EXPECT_NEAR(box.size().x, 4.0f, 1e-5f);

    const Bounds unit{Vector3::zero, Vector3::one * 2};
    // Each axis is clamped on its own: 5 to 1, -3 to -1, and 0.5 is left alone.
    EXPECT_TRUE(Near(unit.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1}));
    EXPECT_TRUE(Near(unit.ClosestPoint({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f}));
    // The point is 3 past the box in x and 4 in y, so 9 + 16 = 25.
    EXPECT_FLOAT_EQ(unit.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3::zero), 0.0f);
    // The second box starts at x = 1, where the first one ends, and touching counts as
    // intersecting.
    EXPECT_TRUE(unit.Intersects(Bounds{Vector3{2, 0, 0}, Vector3::one * 2}));
    EXPECT_FALSE(unit.Intersects(Bounds{Vector3{2.1f, 0, 0}, Vector3::one * 2}));
}

TEST(Rect, EdgesAndOverlap) {
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains(Vector2{10, 20}));
    // x runs from 10 up to but not including 40, so a point on the border of two adjacent
    // rectangles belongs to just one of them.
    EXPECT_FALSE(r.Contains(Vector2{40, 30}));
    EXPECT_FALSE(r.Contains(Vector2{20, 60}));
    EXPECT_TRUE(r.Contains(Vector2{39.9f, 59.9f}));
    EXPECT_EQ(r.center().x, 25.0f);
    EXPECT_TRUE(r.Overlaps(Rect{39, 59, 5, 5}));
    EXPECT_FALSE(r.Overlaps(Rect{40, 20, 5, 5}));

    // Covers the same area as r but starts at the opposite corner. With negative sizes the
    // ordinary test matches nothing, and passing true allows for the inversion.
    const Rect flipped{40, 60, -30, -40};
    EXPECT_FALSE(flipped.Contains(Vector2{25, 40}));
    EXPECT_TRUE(flipped.Contains(Vector2{25, 40}, true));
    EXPECT_TRUE(flipped.Overlaps(r, true));

    Rect edited = r;
    edited.SetXMin(0);
    // Moving the left edge keeps the right one at 40, so the width grows from 30 to 40.
    EXPECT_EQ(edited.xMax(), 40.0f);
    EXPECT_EQ(edited.width, 40.0f);
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
}

TEST(Plane, RaycastAndDistances) {
    // The normal has length 3 and must be normalised, or the distance below would be 9 and not 3.
    const Plane ground{Vector3::up * 3, Vector3{0, 1, 0}};
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 2}), 3.0f);
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane({5, 4, 2}), {5, 1, 2}));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray{{0, 5, 0}, {0, -1, 1}}, enter));
    EXPECT_NEAR(enter, 4 * Mathf::Sqrt(2), 1e-4f);
    // The plane is behind the ray: no hit, but the negative distance is still written.
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, Vector3::up}, enter));
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, Vector3::right}, enter));
    // A parallel ray never crosses the plane, so the negative value left from the previous call is
    // replaced by 0.
    EXPECT_EQ(enter, 0.0f);
}
