/*
 * Checks the transform hierarchy with poses that can be worked out by hand: world and local
 * coordinates, reparenting, sibling order, rotation spaces and inherited activity. Results are
 * compared within a small tolerance, since rotations leave float error. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace eng;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Transform, ChildFollowsParentPose) {
    Engine engine;
    Transform& parent = GameObject::Create("p").transform();
    Transform& child = GameObject::Create("c", &parent).transform();
    child.SetLocalPosition({0, 0, 2});
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    // The local offset 2 on z is scaled to 4, turned onto +x and added to the parent's x of 1.
    ExpectNear(child.position(), {5, 0, 0});  // forward of a 90-degree yaw is +x
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    // The way back: 5 - 1 = 4 along x turns into z, and dividing by the scale of 2 gives 2.
    ExpectNear(parent.InverseTransformPoint({5, 0, 0}), {0, 0, 2});
    ExpectNear(child.lossyScale(), {2, 2, 2});
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPose) {
    Engine engine;
    Transform& parent = GameObject::Create("p").transform();
    parent.SetPosition({10, 0, 0});
    Transform& a = GameObject::Create("a").transform();
    a.SetPosition({1, 2, 3});
    // With true the world position stays and the local one is recomputed: 1 - 10 = -9.
    a.SetParent(&parent, true);
    ExpectNear(a.position(), {1, 2, 3});
    ExpectNear(a.localPosition(), {-9, 2, 3});

    Transform& b = GameObject::Create("b").transform();
    b.SetPosition({1, 2, 3});
    // With false the local values stay as they were, so the parent's offset is added: 10 + 1 = 11
    // on x.
    b.SetParent(&parent, false);
    ExpectNear(b.localPosition(), {1, 2, 3});
    ExpectNear(b.position(), {11, 2, 3});
}

TEST(Transform, SiblingOrderAndFind) {
    Engine engine;
    Transform& root = GameObject::Create("root").transform();
    Transform& a = GameObject::Create("a", &root).transform();
    Transform& b = GameObject::Create("b", &root).transform();
    GameObject::Create("deep", &b);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // Moving b to the front pushes a from index 0 to 1.
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // A slash in the path steps down one level, from b to its child.
    EXPECT_EQ(root.Find("b/deep")->gameObject().name, "deep");
    EXPECT_EQ(root.Find("missing"), nullptr);
}

TEST(Transform, RotateInSelfAndWorldSpace) {
    Engine engine;
    Transform& t = GameObject::Create().transform();
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right (world -z)
    ExpectNear(t.forward(), {0, -1, 0});
    t.SetRotation(Quaternion::identity);
    t.Rotate(Vector3::up, 90, Space::World);
    ExpectNear(t.forward(), {1, 0, 0});
    // A second quarter turn takes forward from +x to -z. The object sits at the pivot, so only its
    // rotation matters here.
    t.RotateAround({0, 0, 0}, Vector3::up, 90);
    ExpectNear(t.forward(), {0, 0, -1});
}

TEST(Transform, ReparentingIntoAnInactiveParentDeactivates) {
    Engine engine;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& go = GameObject::Create("go");
    go.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(go.activeInHierarchy());
    // Only the parent was inactive; go's own flag was never cleared, so detaching it makes it
    // active again.
    go.transform().SetParent(nullptr);
    EXPECT_TRUE(go.activeInHierarchy());
}
