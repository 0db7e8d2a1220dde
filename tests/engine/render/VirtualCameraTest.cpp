/*
 * Checks how a brain picks one virtual camera and moves the real camera to its pose and field of
 * view. The fixture puts the brain and the real camera on one object; tests add virtual cameras,
 * change priority, targets or blend time, and look at the real camera after a step.
 */
#include "HeadlessFixture.h"
#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

using namespace eng;
using namespace eng::test;

namespace {

class CameraRig : public HeadlessRender {
protected:
    void SetUp() override {
        HeadlessRender::SetUp();
        GameObject& real = GameObject::Create("Main Camera");
        camera = &real.AddComponent<Camera>();
        brain = &real.AddComponent<CameraBrain>();
    }
    VirtualCamera& Virtual(int priority, Vector3 position, float fov) {
        GameObject& object = GameObject::Create("Virtual");
        object.transform().SetPosition(position);
        VirtualCamera& v = object.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.fieldOfView = fov;
        return v;
    }
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

} // namespace

TEST_F(CameraRig, HighestPriorityDrivesTheCameraAndSwitchesCut) {
    VirtualCamera& low = Virtual(10, {1, 0, 0}, 50);
    VirtualCamera& high = Virtual(20, {2, 0, 0}, 70);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &high);
    EXPECT_EQ(camera->transform().position(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);

    // Deactivating the object takes its camera out of the choice. The exact position after one
    // step shows a cut, with no blend in between.
    high.gameObject().SetActive(false);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
    EXPECT_EQ(camera->transform().position(), Vector3(1, 0, 0));

    // Equal priority: the one enabled last wins.
    VirtualCamera& twin = Virtual(10, {3, 0, 0}, 40);
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &twin);
    // This puts low ahead of twin at equal priority, although twin was enabled later.
    low.MoveToTopOfPrioritySubqueue();
    Step();
    EXPECT_EQ(brain->activeVirtualCamera(), &low);
}

TEST_F(CameraRig, FollowGivesPoseAndLookAtTurnsTowardTheTarget) {
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPositionAndRotation({5, 1, 5}, Quaternion::Euler(0, 90, 0));
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.transform().SetPosition({5, 1, 15});

    VirtualCamera& v = Virtual(10, {}, 60);
    v.follow = &player.transform();
    // The offset lifts the player's height of 1 to 1.6. It lies along y, so the player's turn
    // about that axis does not change it.
    v.followOffset = {0, 0.6f, 0};
    Step();
    EXPECT_EQ(camera->transform().position(), Vector3(5, 1.6f, 5));
    EXPECT_EQ(camera->transform().rotation(), player.transform().rotation());

    v.lookAt = &enemy.transform();
    Step();
    const Vector3 expected = (Vector3{5, 1, 15} - Vector3{5, 1.6f, 5}).normalized();
    // For unit vectors the dot product is the cosine of the angle between them, so 0.9999 allows a
    // little under one degree.
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), expected), 0.9999f);

    Destroy(&enemy);
    Step(2); // a destroyed target reads as absent: back to the follow rotation
    EXPECT_EQ(camera->transform().rotation(), player.transform().rotation());
}

TEST_F(CameraRig, BlendTimeEasesBetweenCameras) {
    brain->defaultBlendTime = 1.0f;
    Virtual(10, {0, 0, 0}, 60);
    // One camera must be driving first, so that the next has a pose to blend from.
    Step();
    VirtualCamera& next = Virtual(20, {10, 0, 0}, 60);
    StepSeconds(0.5f);
    EXPECT_EQ(brain->activeVirtualCamera(), &next);
    EXPECT_TRUE(brain->isBlending());
    const float x = camera->transform().position().x;
    // Half of the one-second blend has passed between x = 0 and x = 10. The wide bounds accept
    // different easing curves but neither a cut nor a blend that has not moved.
    EXPECT_GT(x, 2.0f);
    EXPECT_LT(x, 8.0f);
    // That makes 1.1 s in all, past the end of the blend, so the position must now be exact.
    StepSeconds(0.6f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(camera->transform().position(), Vector3(10, 0, 0));
}
