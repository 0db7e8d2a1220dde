/*
 * Steps rigs of motions headless and checks both ends of the chain: the target a motion gives its
 * spring (`end`) and the local pose the applier writes. Inputs come from a fake holder, an
 * animator and presets; a test changes them, plays at least one frame so the motions read them,
 * then looks at the result. The recoil and offset fixtures extend the plain rig with their own
 * data, which the motions reach by pointer, so a test can edit it while the rig runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/motion/FeelManager.h"
#include "game/motion/ItemOffsetData.h"
#include "game/motion/OffsetMotion.h"
#include "game/motion/RecoilMotion.h"
#include "game/motion/SwayMotion.h"
#include "tests/game/motion/MotionRig.h"

using namespace Orvan::Kel::FPS;
using Motions::FeelManager;
using Motions::FeelPreset;
using eng::AnimationCurve;
using eng::GameObject;
using eng::Vector3;

namespace {

// A motion that always reports the same offsets.
class ConstantMotion : public Motion {
public:
    // The axes differ from each other, so a mixed-up axis shows in the sums.
    Vector3 location{1, 2, 3};
    Vector3 angles{0, 10, 0};
    void Tick() override {}
    Vector3 GetLocation() override { return location; }
    Vector3 GetEulerAngles() override { return angles; }
};

// A straight line through the origin: both keys carry the slope as their tangents, so the value at
// t is slope * t. Line(0.01f) read at 3 gives 0.03. The keys span 0 to 10, so keep the inputs of a
// test inside that range.
AnimationCurve Line(float slope) { return AnimationCurve({{0, 0, slope, slope}, {10, 10 * slope, slope, slope}}); }
AnimationCurve Flat() { return AnimationCurve({{0, 0}}); }

struct MotionTest : ::testing::Test, MotionRigFixture {};

}  // namespace

TEST_F(MotionTest, OverrideWithoutMotionsHoldsTheOriginAndAddAccumulates) {
    MotionApplier& empty = Rig(ApllyMode::Override, [](GameObject&) {});
    // A pose set from outside must not survive the frame: Override replaces it, and with no
    // motions to sum the result is the origin.
    empty.transform().SetLocalPosition({4, 5, 6});
    empty.transform().SetLocalEulerAngles({0, 30, 0});
    Play(FRAME);
    EXPECT_EQ(empty.transform().localPosition(), Vector3::zero);
    EXPECT_TRUE(empty.transform().localRotation() == eng::Quaternion::identity);

    MotionApplier& adding = Rig(ApllyMode::Add, [](GameObject& root) { root.AddComponent<ConstantMotion>(); });
    adding.transform().SetLocalPosition({1, 0, 0});
    Play(2 * FRAME);
    // Two frames of (1, 2, 3) on top of (1, 0, 0) give 1 + 2, 2 + 2 and 3 + 3. The yaw grows by 10
    // degrees a frame, to 20.
    EXPECT_EQ(adding.transform().localPosition(), Vector3(3, 4, 6)) << "added on top of the pose each frame";
    EXPECT_NEAR(adding.transform().localEulerAngles().y, 20, 1e-3f);
}

TEST_F(MotionTest, AlphaWeighsEachMotion) {
    MotionApplier& rig = Rig(ApllyMode::Override, [](GameObject& root) {
        root.AddComponent<ConstantMotion>().alpha = 0;
        root.AddComponent<ConstantMotion>().alpha = 0.5f;
    });
    Play(FRAME);
    EXPECT_EQ(rig.motions.size(), 2u);
    // 0 * (1, 2, 3) + 0.5 * (1, 2, 3): a motion with alpha 0 stays in the list but adds nothing.
    EXPECT_EQ(rig.transform().localPosition(), Vector3(0.5f, 1, 1.5f));
}

// Recoil curves with slope 1 per shot on y (location) and on x (pitch), halved while aiming.
struct RecoilTest : MotionTest {
    // `data` points at these two, so an edit to either reaches the running motion at its next
    // tick.
    ACurves standing, aiming;
    RecoilData data;
    RecoilMotion* recoil = nullptr;

    RecoilTest() {
        standing.locationCurves = {Flat(), Line(0.01f), Flat()};
        standing.rotationCurves = {Line(-1), Flat(), Flat()};
        standing.locationSpring = standing.rotationSpring = {16, 169, 1, 1};
        // Copied after the curves and springs are set and before the multipliers change, so aiming
        // differs from standing only by its halved kick.
        aiming = standing;
        aiming.locationMultiplier = aiming.rotationMultiplier = 0.5f;
        data.standingState = &standing;
        data.aimingState = &aiming;
        holder->recoil = &data;
        Rig(ApllyMode::Override, [this](GameObject& root) {
            recoil = &root.AddComponent<RecoilMotion>();
            recoil->humanController = holder;
        });
    }
};

TEST_F(RecoilTest, HoldingFireWalksTheCurvesAndReleasingEasesBackToRest) {
    for (int shot = 1; shot <= 3; ++shot) {
        holder->shotsFired = shot;
        Play(0.1f);
        // The shot count is the time at which the curves are read: shot 2 gives 0.02 on y and -2
        // degrees of pitch. The target jumps with each shot, while the pose eases after it.
        EXPECT_NEAR(recoil->recoilSpringLocation.end.y, 0.01f * shot, 1e-5f) << "shot " << shot;
        EXPECT_NEAR(recoil->recoilSpringRotation.end.x, -1.0f * shot, 1e-4f);
    }
    EXPECT_GT(recoil->transform().localPosition().y, 0.01f) << "kicked up";
    // A count of 0 puts the target back to zero at once, but the pose gets there only as the
    // spring settles, hence the longer play.
    holder->shotsFired = 0;
    Play(1.5f);
    EXPECT_NEAR(recoil->transform().localPosition().y, 0, 1e-4f) << "back at rest";
    EXPECT_NEAR(recoil->recoilSpringRotation.currentValue.x, 0, 1e-3f);
}

TEST_F(RecoilTest, HardRecoilAimingAndMissingCurvesChangeTheTarget) {
    // Four shots would give a kick of 0.04 from the standing curves, so each other result below
    // shows which rule was applied.
    holder->shotsFired = 4;
    holder->hardRecoil = true;
    Play(FRAME);
    EXPECT_EQ(recoil->recoilSpringLocation.end, Vector3::zero) << "hard recoil reads the curves at 0";

    holder->hardRecoil = false;
    holder->aiming = true;
    Play(FRAME);
    EXPECT_EQ(recoil->recoilCurves, &aiming);
    // 0.01 * 4 shots * 0.5 = 0.02. The pitch is -1 * 4 * 0.5 = -2, the value that the checks below
    // expect to stay.
    EXPECT_NEAR(recoil->recoilSpringLocation.end.y, 0.02f, 1e-5f) << "aiming curves, half the kick";

    // Location needs a curve for each of the three axes. Location and rotation are judged apart,
    // so losing one location curve must not touch the pitch.
    aiming.locationCurves.pop_back();
    Play(FRAME);
    EXPECT_EQ(recoil->recoilSpringLocation.end, Vector3::zero) << "two location curves: no location kick";
    EXPECT_NEAR(recoil->recoilSpringRotation.end.x, -2.0f, 1e-4f) << "the rotation kick stays";

    holder->recoil = nullptr;
    // Nine shots would move the pitch target to -4.5 if the aiming curves were still read, so an
    // unchanged -2 shows that the target was left alone.
    holder->shotsFired = 9;
    Play(FRAME);
    EXPECT_NEAR(recoil->recoilSpringRotation.end.x, -2.0f, 1e-4f) << "no gun: the last target is kept";
}

// A preset whose item feel rests 1 cm down when crouched, with offsets that tell the poses apart.
struct OffsetTest : MotionTest {
    FeelPreset preset;
    ItemOffsetData offsets;
    eng::Animator* animator = nullptr;
    OffsetMotion* offset = nullptr;

    OffsetTest() {
        // The feel's offset is added to the item's own: crouching aims at 0.4 on x from the item
        // and -0.01 on y from here.
        preset.itemFeel.crouching.offset.offsetLocation = {0, -0.01f, 0};
        preset.itemFeel.running.offset.springSettingsLocation = {16, 169, 1, 1};
        offsets.standingLocation = {0.1f, 0, 0};
        offsets.aimingLocation = {0, 0, 0.2f};
        offsets.runningLocation = {0, 0.3f, 0};
        offsets.crouchingLocation = {0.4f, 0, 0};
        offsets.actionLocation = {0, 0, 1};
        offsets.actionRotation = {0, 90, 0};
        // The extra 0.05 on z counts only while aiming, where it adds to the item's 0.2 to make
        // 0.25. The standing and running targets do not contain it.
        holder->pose = {&offsets, {0, 0, 0.05f}, {}};
        auto controller = std::make_shared<eng::AnimatorController>();
        // The controller gets parameters only, with no states: the tests choose the pose through
        // these flags.
        for (const char* name : {"Running", "Aim", "Crouching"})
            controller->parameters.push_back({name, eng::Animator::StringToHash(name), eng::AnimatorParameterType::Bool});
        controller->parameters.push_back({"Alpha Action Offset", eng::Animator::StringToHash("Alpha Action Offset")});
        animator = &GameObject::Create("Character").AddComponent<eng::Animator>(controller);
        Rig(ApllyMode::Override, [this](GameObject& root) {
            auto& feel = root.AddComponent<FeelManager>();
            feel.preset = &preset;
            offset = &root.AddComponent<OffsetMotion>();
            offset->feelManager = &feel;
            offset->characterAnimator = animator;
            offset->controller = holder;
        });
    }
};

TEST_F(OffsetTest, PoseOffsetsFollowTheAnimatorWithRunningFirst) {
    struct Case {
        bool running, aim, crouching;
        Vector3 target;
    };
    const Case cases[] = {
        {false, false, false, {0.1f, 0, 0}},
        {false, false, true, {0.4f, -0.01f, 0}},
        {false, true, false, {0, 0, 0.25f}},  // with the scope's aiming offset
        {true, true, false, {0, 0.3f, 0}},    // aiming while sprinting keeps the running offset
    };
    for (const Case& c : cases) {
        animator->SetBool("Running", c.running);
        animator->SetBool("Aim", c.aim);
        animator->SetBool("Crouching", c.crouching);
        // One frame is enough to check `end`, since the target changes at once and only the pose
        // takes time.
        Play(FRAME);
        EXPECT_EQ(offset->springLocation.end, c.target) << c.running << c.aim << c.crouching;
    }
    // The flags of the last case are still set, so the pose settles on the running offset.
    Play(2);
    EXPECT_EQ(offset->transform().localPosition(), Vector3(0, 0.3f, 0)) << "eased into the pose";
}

TEST_F(OffsetTest, ActionAlphaAddsTheFullActionOffsets) {
    animator->SetFloat("Alpha Action Offset", 1);
    Play(FRAME);
    // The standing offset (0.1, 0, 0) plus 1 * (0, 0, 1): the action is added to the pose's offset
    // and does not replace it.
    EXPECT_EQ(offset->springLocation.end, Vector3(0.1f, 0, 1));
    EXPECT_EQ(offset->springRotation.end, Vector3(0, 90, 0));
}

TEST_F(OffsetTest, NoOffsetDataLeavesTheLastTarget) {
    Play(FRAME);
    holder->pose.offsets = nullptr;
    // With data, running would move the target to (0, 0.3, 0). Staying at the standing offset
    // shows that the update was skipped and not run with zeros.
    animator->SetBool("Running", true);
    Play(FRAME);
    EXPECT_EQ(offset->springLocation.end, Vector3(0.1f, 0, 0));
}

TEST_F(MotionTest, SwayFollowsTheLookDeltaAndSettlesWhenTheLookStops) {
    FeelPreset preset;
    // Only the horizontal look of the standing feel has curves, so nothing but the x of the look
    // delta moves the item.
    Motions::SwayDirection& horizontal = preset.itemFeel.standing.swayData.look.horizontal;
    horizontal.locationCurves = {Line(-1), Flat(), Flat()};  // drags against the turn
    horizontal.locationMultiplier = 0.01f;
    horizontal.rotationCurves = {Flat(), Line(1), Flat()};
    preset.itemFeel.standing.swayData.springSettings = {16, 169, 1, 1};
    SwayMotion* sway = nullptr;
    Rig(ApllyMode::Override, [&](GameObject& root) {
        auto& feel = root.AddComponent<FeelManager>();
        feel.preset = &preset;
        sway = &root.AddComponent<SwayMotion>();
        sway->feelManager = &feel;
        sway->controller = holder;
    });

    // A look of 3 reads -3 from the location curve, times 0.01 is -0.03; the rotation curve gives
    // 3 degrees of yaw.
    holder->lookDelta = {3, 0};
    Play(0.5f);
    EXPECT_NEAR(sway->transform().localPosition().x, -0.03f, 2e-3f) << "lags behind a turn to the right";
    EXPECT_NEAR(sway->springRotation.end.y, 3, 1e-4f);
    holder->lookDelta = {};
    Play(1.5f);
    EXPECT_NEAR(sway->transform().localPosition().x, 0, 1e-4f);
}
