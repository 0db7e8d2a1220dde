/*
 * Checks which virtual camera is live, what it follows and looks at, and when the vignette is
 * switched, on a scene made in code. Build creates a post-process volume and a controller with one
 * virtual camera per CamType used here, then runs one frame. The tests then call ActiveCam,
 * PostProcessing or the player's SetUp and read the cameras or the volume back. Stored preferences
 * outlive a fixture, so they are wiped first, and a test that needs one stores it before Build.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/VirtualCamera.h"
#include "engine/services/KeyValueStore.h"
#include "game/core/PrefInfo.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// Both pointers stay null until Build has run, so Live and the tests may use them only after it.
struct CameraControllerTest : ::testing::Test {
    Engine engine;
    PostProcessVolume* volume = nullptr;
    CameraController* cameras = nullptr;

    CameraControllerTest() { PlayerPrefs::DeleteAll(); }

    void Build(bool isHome = false) {
        volume = &GameObject::Create("PostProcess").AddComponent<PostProcessVolume>();
        // The home flag and the four cameras are set inside the template's builder, so the
        // controller already has them when the frame at the end of Build runs.
        Template("Cameras", [isHome](GameObject& root) {
            auto& controller = root.AddComponent<CameraController>();
            controller.isHome = isHome;
            for (CamType type : {CamType::FPS, CamType::Car, CamType::Motorbike, CamType::Helicopter})
                controller.vCams[type] = &GameObject::Create("CM", &root.transform()).AddComponent<VirtualCamera>();
        }).Instantiate();
        cameras = CameraController::instance.get();
        engine.Frame(0.02f);
    }
    bool Live(CamType type) { return cameras->VirtualCameraOf(type)->gameObject().activeSelf(); }
};

TEST_F(CameraControllerTest, ActiveCamLeavesExactlyOneVirtualCameraLive) {
    Build();
    Transform& car = GameObject::Create("CarPoint").transform();
    cameras->ActiveCam(CamType::Car, &car);
    EXPECT_TRUE(Live(CamType::Car));
    EXPECT_FALSE(Live(CamType::FPS));
    EXPECT_FALSE(Live(CamType::Helicopter));
    EXPECT_EQ(cameras->VirtualCameraOf(CamType::Car)->follow.get(), &car);
    // The static Live() must agree with the active flags: one active object alone would not show
    // that the view really comes from the car's camera.
    EXPECT_EQ(VirtualCamera::Live(), cameras->VirtualCameraOf(CamType::Car));
}

// A target without children is looked along: the last target's aim must not stay, or the view
// stares at the vehicle left behind.
TEST_F(CameraControllerTest, TheLookAtIsTheTargetsFirstChildOrNone) {
    Build();
    Transform& anchor = GameObject::Create("DeadFollow").transform();
    Transform& child = GameObject::Create("DeadLook", &anchor).transform();
    Transform& bare = GameObject::Create("Bare").transform();
    cameras->ActiveCam(CamType::FPS, &anchor);
    EXPECT_EQ(cameras->VirtualCameraOf(CamType::FPS)->lookAt.get(), &child);
    cameras->ActiveCam(CamType::FPS, &bare);
    EXPECT_EQ(cameras->VirtualCameraOf(CamType::FPS)->lookAt.get(), nullptr);
}

// The death view's anchor sets a look-at; a respawned player must not keep facing it.
TEST_F(CameraControllerTest, ThePlayersSetUpDropsTheDeathViewsLookAt) {
    Build();
    Transform& anchor = GameObject::Create("DeadFollow").transform();
    // The child is what gives the FPS camera a look-at when the anchor becomes its target; without
    // it the null check after SetUp would prove nothing.
    GameObject::Create("DeadLook", &anchor);
    auto& player = GameObject::Create("Player").AddComponent<PlayerController>();
    player.camTrans = &GameObject::Create("CameraPoint", &player.transform()).transform();
    engine.Frame(0.02f);
    cameras->ActiveCam(CamType::FPS, &anchor);
    player.SetUp();
    VirtualCamera& fps = *cameras->VirtualCameraOf(CamType::FPS);
    EXPECT_EQ(fps.lookAt.get(), nullptr);
    EXPECT_EQ(fps.follow.get(), player.camTrans.get());
    // The camera point is the player's child, so a quarter turn of the player turns it too, and
    // the camera must match it within 0.01 degrees.
    player.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(Quaternion::Angle(fps.PoseRotation(), player.camTrans->rotation()), 0, 0.01f)
        << "with no look-at the camera keeps the anchor's rotation";
}

TEST_F(CameraControllerTest, TheVignetteFollowsTheStoredHDSettingExceptAtHome) {
    PrefInfo::SetOn(PrefInfo::HD, false);
    Build();
    EXPECT_FALSE(volume->profile->vignette.enabled) << "off from the first frame";
    cameras->PostProcessing(true);
    EXPECT_TRUE(volume->profile->vignette.enabled);
}

TEST_F(CameraControllerTest, TheHomeControllerLeavesTheVignetteAlone) {
    // With HD stored as off, a vignette still on after Build can only mean that the home flag kept
    // the setting from being applied.
    PrefInfo::SetOn(PrefInfo::HD, false);
    Build(true);
    EXPECT_TRUE(volume->profile->vignette.enabled);
    cameras->PostProcessing(false);
    EXPECT_TRUE(volume->profile->vignette.enabled);
}

}  // namespace
