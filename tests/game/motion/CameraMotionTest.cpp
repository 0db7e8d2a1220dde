#include "tests/game/player/PlayerFixture.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Transform.h"

namespace {

struct CameraMotionTest : PlayerFixture {
    void SetUp() override { Load(); }
    // The motion rig's anchor, which the first-person view sits on.
    eng::Transform& anchor() { return *player().camTrans->parent(); }
    // The view's roll against the body, in degrees, -180..180.
    float Roll() {
        const eng::Quaternion view = eng::Quaternion::Inverse(player().transform().rotation()) * player().camTrans->rotation();
        return eng::Mathf::DeltaAngle(0, view.eulerAngles().z);
    }
};

}  // namespace

// The shipped camera feel leans the view into a strafe and eases back once the stick is let go.
TEST_F(CameraMotionTest, StrafingRollsTheCameraAndReleasingLevelsIt) {
    HoldStick({80, 0});
    Frames(60);
    EXPECT_NEAR(Roll(), -1.2f, 0.05f) << "a strafe to the right leans right";

    eng::AutomationJson out;
    ASSERT_EQ(eng::AutomationCommands::Query("motion", {}, out), "");
    ASSERT_EQ(out["appliers"].size(), 2u) << "the camera's and the held weapon's: " << out.dump();
    EXPECT_EQ(out["appliers"][0]["name"].get<std::string>(), "CameraPoint");
    EXPECT_EQ(out["appliers"][0]["motions"].size(), 2u) << "recoil and sway";
    EXPECT_EQ(out["appliers"][1]["name"].get<std::string>(), "Weapons");
    EXPECT_EQ(out["appliers"][1]["mode"].get<std::string>(), "Add") << "on top of the arms' animated pose";

    Up(1);
    Frames(120);
    EXPECT_NEAR(Roll(), 0.0f, 0.02f);
    EXPECT_EQ(anchor().localPosition(), eng::Vector3::zero) << "the camera feel moves nothing but the roll";
}
