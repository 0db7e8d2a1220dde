/*
 * Plays a one-shot recoil on a small rig, then checks that the "motion" automation query reports
 * the applier's name, mode and offset along with its motion's type and target.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/motion/MotionQuery.h"
#include "engine/automation/AutomationCommands.h"
#include "game/motion/RecoilData.h"
#include "game/motion/RecoilMotion.h"
#include "tests/game/motion/MotionRig.h"

using namespace Orvan::Kel::FPS;

TEST(MotionQueryTest, ListsEachApplierWithItsOffsetAndItsMotionsTargets) {
    MotionRigFixture rig;
    ACurves kick;
    // Only the y curve leaves zero. Its end value of 0.02 is the target read back below as
    // location[1].
    kick.locationCurves = {eng::AnimationCurve({{0, 0}}), eng::AnimationCurve({{0, 0}, {1, 0.02f}}), eng::AnimationCurve({{0, 0}})};
    RecoilData recoil;
    recoil.standingState = &kick;
    rig.holder->recoil = &recoil;
    rig.holder->shotsFired = 1;
    rig.Rig(ApllyMode::Add, [&](eng::GameObject& root) {
        root.name = "CameraPoint";
        root.AddComponent<RecoilMotion>().humanController = rig.holder;
    });
    // 0.1 s at 60 frames per second is six frames.
    rig.Play(0.1f);
    RegisterMotionQuery();
    eng::AutomationJson out;
    ASSERT_EQ(eng::AutomationCommands::Query("motion", {}, out), "");
    ASSERT_EQ(out["appliers"].size(), 1u) << out.dump();
    const auto& applier = out["appliers"][0];
    EXPECT_EQ(applier["name"], "CameraPoint");
    EXPECT_EQ(applier["mode"], "Add");
    // The applied offset is checked only for its direction, while the motion's target must match
    // in value.
    EXPECT_GT(applier["localPosition"][1].get<float>(), 0.0f);
    EXPECT_EQ(applier["motions"][0]["type"], "RecoilMotion");
    EXPECT_FLOAT_EQ(applier["motions"][0]["location"][1].get<float>(), 0.02f);
}
