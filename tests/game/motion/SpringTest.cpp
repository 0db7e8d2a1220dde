/*
 * Checks the spring by itself, with no engine or rig: rest, the shape of its step response, speed,
 * held forces and the splitting of a frame into sub-steps. Several tests give it a unit target,
 * advance it frame by frame and compare the x value, so that the motion is seen to depend on
 * elapsed time and not on the frame rate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/motion/Spring.h"

using Orvan::Kel::FPS::HeldForce;
using Orvan::Kel::FPS::Spring;
using Orvan::Kel::FPS::SpringSettings;
using eng::Vector3;

namespace {

// Steps a unit target step for `seconds` in frames of `frame`, returning the value on the x axis
// at each frame and the highest value seen.
struct StepResponse {
    float peak = 0;
    float last = 0;
};
StepResponse Respond(Spring& spring, float frame, float seconds) {
    // The value starts at 0, so `last` reads as the share of the way covered and a peak above 1 is
    // overshoot.
    spring.UpdateEndValue({1, 0, 0});
    StepResponse response;
    // Rounded, since the float division can land just below a whole number and a plain cast would
    // then drop a frame.
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) {
        response.last = spring.Advance(frame).x;
        response.peak = std::max(response.peak, response.last);
    }
    return response;
}

}  // namespace

TEST(SpringTest, AtRestItStaysAtItsTarget) {
    Spring spring;
    spring.start = spring.end = {0.5f, -2, 3};
    for (int i = 0; i < 120; ++i) spring.Advance(1.0f / 60);
    EXPECT_EQ(spring.currentValue, Vector3(0.5f, -2, 3));
}

TEST(SpringTest, DefaultStepOvershootsSlightlyAndSettlesWithinASecond) {
    Spring spring;
    const StepResponse response = Respond(spring, 1.0f / 60, 1.0f);
    EXPECT_NEAR(response.peak, 1.066f, 0.005f);
    EXPECT_NEAR(response.last, 1.0f, 0.001f);
}

TEST(SpringTest, FrameRateDoesNotChangeTheCurve) {
    // 0.1 s is 3 slow frames against 12 fast ones.
    for (float seconds : {0.1f, 0.2f, 0.5f, 1.0f}) {
        Spring slow, fast;
        const float a = Respond(slow, 1.0f / 30, seconds).last;
        const float b = Respond(fast, 1.0f / 120, seconds).last;
        EXPECT_NEAR(a, b, 0.01f) << seconds << " s";
    }
}

TEST(SpringTest, SpeedScalesTimeAndZeroFreezes) {
    // The fourth setting is the speed: 0.2 s at speed 2 must match 0.4 s at speed 1.
    Spring normal, doubled({16, 169, 1, 2}), frozen({16, 169, 1, 0});
    const float atDoubleTime = Respond(normal, 1.0f / 60, 0.4f).last;
    EXPECT_NEAR(Respond(doubled, 1.0f / 60, 0.2f).last, atDoubleTime, 0.01f);
    EXPECT_EQ(Respond(frozen, 1.0f / 60, 1.0f).last, 0.0f);
}

TEST(SpringTest, AHeldForceOfNFramesActsForNMinusOneEvaluations) {
    // `none` runs the same frames without a force, as the baseline.
    Spring once, twice, none;
    once.SetHeldForce({{1, 0, 0}, 1});
    twice.SetHeldForce({{1, 0, 0}, 2});
    for (int i = 0; i < 10; ++i) {
        once.Advance(1.0f / 60);
        twice.Advance(1.0f / 60);
        none.Advance(1.0f / 60);
    }
    EXPECT_EQ(once.currentValue, none.currentValue) << "one frame: no effect";
    EXPECT_GT(twice.currentValue.x, 0.0f);
    EXPECT_EQ(twice.heldForce.frames, 0) << "cleared once spent";
}

// Just above the smallest spring time that advances, the plain sub-step length is nearly zero:
// without a bound one frame would take millions of sub-steps.
TEST(SpringTest, SubStepCountStaysBoundedForAnySpringTime) {
    const Spring spring;
    const float barelyAbove = std::nextafter(0.001f, 1.0f);
    for (float time : {barelyAbove, 0.0011f, 0.0015f, 1.0f / 60, 0.1f, 0.333f, 5.0f}) {
        const Spring::SubSteps steps = spring.Plan(time);
        EXPECT_GE(steps.count, 1) << time;
        EXPECT_LE(steps.count, Spring::MAX_SUB_STEPS) << time;
        // The last step may be a remainder, so the whole steps can miss the time by up to one
        // length.
        EXPECT_NEAR(steps.length * static_cast<float>(steps.count - 1), time, steps.length + 1e-6f)
            << "the steps cover the time";
    }
    EXPECT_EQ(spring.Plan(0.1f).count, 7) << "a 0.1 s frame at speed 1";
    EXPECT_EQ(spring.Plan(1.0f / 60).count, 2) << "one full step and a remainder";
    for (float none : {0.0f, 0.001f, -1.0f, NAN, INFINITY}) EXPECT_EQ(spring.Plan(none).count, 0) << none;

    Spring tiny, reference;
    tiny.UpdateEndValue({1, 0, 0});
    // A thousand steps of just over 1 ms add up to the reference's one second.
    for (int i = 0; i < 1000; ++i) tiny.Advance(barelyAbove);
    EXPECT_NEAR(tiny.currentValue.x, Respond(reference, 1.0f / 60, 1.0f).last, 0.01f) << "the same second of motion";
}
