/*
 * Steps a tween system through frames of fixed length and compares what callbacks and transforms
 * receive with values worked out by hand. The fixture adds the system to an engine; tests start
 * tweens on it directly or through the static Tweens calls, which reach the same system. Tweens
 * advance only while frames run, so an expected value follows from the number of frames so far.
 * Besides timing, the tests cover how a tween ends: by completing, by being killed, or with the
 * object it depends on.
 */
#include "engine/services/TweenSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace eng {
namespace {

// The frame counts in the tests rest on this step: 5 frames are 0.1 s.
constexpr float STEP = 0.02f;

class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below the engine, because members are initialized in order and this reference
    // comes from it.
    TweenSystem& tweens = engine.AddSystem<TweenSystem>();

    void Frames(int count) { engine.RunFrames(count, STEP); }
};

TEST(Ease, EndsAndKnownPoints) {
    for (const auto& entry : EASE_NAMES) {
        SCOPED_TRACE(entry.name);
        EXPECT_NEAR(EaseValue(entry.value, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(entry.value, 1), 1, 1e-6);
    }
    struct Point {
        Ease ease;
        float t;
        float value;
    };
    // Values follow from the curves: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. OutBounce
    // touches 1 at 1/2.75 and 2/2.75 before its end, and OutBack is already beyond 1 at half time.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::OutBounce, 2 / 2.75f, 1.0f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Point& p : points) EXPECT_NEAR(EaseValue(p.ease, p.t), p.value, 1e-5) << EnumToName(p.ease) << " at " << p.t;
}

TEST_F(TweenTest, CompletesWhenTheClockHasMovedByDelayAndDuration) {
    float value = -1;
    int completed = 0;
    Tween tween = Tweens::Float(0, 10, 0.2f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetDelay(0.1f)
                      .OnComplete([&] { ++completed; });
    // 0.08 s have passed, less than the delay of 0.1 s. The value is still -1, so the callback has
    // not even been given the start value 0.
    Frames(4);
    EXPECT_EQ(value, -1);  // still waiting
    Frames(10);
    // After 14 frames 0.28 s have passed, 0.18 s of them after the delay: 0.18 / 0.2 * 10 = 9. The
    // next frame reaches 0.3 s and completes the tween.
    EXPECT_NEAR(value, 9, 1e-3);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroAndRealTimeRunsOn) {
    float game = 0;
    float real = 0;
    bool realDone = false;
    tweens.Float(0, 1, 0.1f, [&](float v) { game = v; }).SetEase(Ease::Linear);
    tweens.Float(0, 1, 0.1f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime().OnComplete([&] { realDone = true; });
    Frames(2);
    // Two frames are 0.04 s of 0.1 s, so 0.4. The ten frames at scale zero add nothing to it but
    // finish the real-time tween.
    EXPECT_NEAR(game, 0.4f, 1e-4);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_NEAR(game, 0.4f, 1e-4);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    // The remaining 0.06 s take exactly three frames, so the frozen tween resumed where it stood.
    Frames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, KilledByHandleOrTargetWithoutCompleting) {
    int updates[3] = {};
    int completions = 0;
    // Only the address of this variable matters; it serves as the target that groups tweens for
    // Kill.
    const int key = 0;
    Tween a = tweens.Float(0, 1, 1, [&](float) { ++updates[0]; }).OnComplete([&] { ++completions; });
    tweens.Float(0, 1, 1, [&](float) { ++updates[1]; }).SetTarget(&key).OnComplete([&] { ++completions; });
    // Killing itself from its own callback is safe.
    Tween self;
    // The lambda captures the handle by reference and first runs in a later frame, when the
    // assignment has already filled it.
    self = tweens.Float(0, 1, 1, [&](float) {
        ++updates[2];
        self.Kill();
    });
    Frames(1);
    a.Kill();
    a.Kill();
    // Kill by target returns how many tweens it ended, so the repeated call gives 0.
    EXPECT_EQ(Tweens::Kill(&key), 1);
    EXPECT_EQ(Tweens::Kill(&key), 0);
    // These frames cover 1.2 s, longer than the tweens' 1 s, so a tween that was still alive would
    // have completed.
    Frames(60);
    EXPECT_EQ(updates[0], 1);
    EXPECT_EQ(updates[1], 1);
    EXPECT_EQ(updates[2], 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(a.IsActive());

    // Slots are reused; an old handle does not reach the new tween.
    Tween next = tweens.Float(0, 1, 1, [](float) {});
    a.Kill();
    EXPECT_TRUE(next.IsActive());
}

TEST_F(TweenTest, OnCompleteCanChainTheNextTween) {
    std::vector<float> values;
    tweens.Float(0, 1, 0.04f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).OnComplete([&] {
        tweens.Float(1, 0, 0.04f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    });
    Frames(4);
    // Four frames give five values: the second 1 is the chained tween's start value, delivered
    // before any of its own time has passed.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1, 1, 0.5f, 0}));
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    float yoyo = -1;
    float forever = -1;
    bool yoyoDone = false;
    tweens.Float(0, 1, 0.1f, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        yoyoDone = true;
    });
    Tween restart = tweens.Float(0, 1, 0.1f, [&](float v) { forever = v; }).SetEase(Ease::Linear).SetLoops(-1);
    Frames(7);
    // At 0.14 s both tweens are 0.04 s into their second pass. Yoyo runs backwards, 1 - 0.4 = 0.6,
    // while the restarting one is at 0.4.
    EXPECT_NEAR(yoyo, 0.6f, 1e-4);
    EXPECT_NEAR(forever, 0.4f, 1e-4);
    Frames(3);
    EXPECT_TRUE(yoyoDone);
    // The loop count is in single passes, so two yoyo loops are one way there and back, ending at
    // the start value 0.
    EXPECT_EQ(yoyo, 0);
    Frames(500);
    EXPECT_TRUE(restart.IsActive());
}

TEST_F(TweenTest, EasesByCurve) {
    float value = 0;
    tweens.Float(0, 10, 0.2f, [&](float v) { value = v; }).SetEase(AnimationCurve::Linear(0, 0, 1, 2));
    Frames(5);
    EXPECT_NEAR(value, 10, 1e-3);  // the curve doubles the way at half time
}

TEST_F(TweenTest, ScaleStopsWhenItsTransformIsDestroyed) {
    GameObject& button = GameObject::Create("Button");
    GameObject& other = GameObject::Create("Other");
    bool completed = false;
    Tweens::Scale(button.transform(), {2, 2, 1}, 0.2f).SetEase(Ease::Linear);
    Tween doomed = Tweens::Scale(other.transform(), {3, 3, 3}, 0.2f).OnComplete([&] { completed = true; });
    Frames(5);
    // Half of the 0.2 s has passed: x and y are halfway from 1 to 2, and z has the same start and
    // end.
    EXPECT_EQ(button.transform().localScale(), Vector3(1.5f, 1.5f, 1));
    Destroy(&other);
    // Enough frames for the destroyed object's tween to have finished, so the missing completion
    // shows that it was dropped.
    Frames(10);
    EXPECT_EQ(button.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsOwner) {
    GameObject& owner = GameObject::Create("Owner");
    int updates = 0;
    Tween linked = tweens.Float(0, 1, 1, [&](float) { ++updates; }).SetLink(owner);
    Frames(2);
    Destroy(&owner);
    Frames(3);
    EXPECT_EQ(updates, 3);  // the frame of Destroy still runs; removal is at its end
    EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenTest, LocalMoveAndVectorReachTheirEnds) {
    GameObject& gun = GameObject::Create("Gun");
    gun.transform().SetLocalPosition({0, 1, 0});
    Vector3 seen;
    tweens.LocalMove(gun.transform(), {0, 1, -0.2f}, 0.1f);
    tweens.Vector({1, 2, 3}, {3, 2, 1}, 0.1f, [&](Vector3 v) { seen = v; });
    // Five frames match the 0.1 s duration, so both tweens stand exactly on their end values
    // whatever the default ease is.
    Frames(5);
    EXPECT_EQ(gun.transform().localPosition(), Vector3(0, 1, -0.2f));
    EXPECT_EQ(seen, Vector3(3, 2, 1));
}

// Uses no fixture, because that would add the tween system. The static call then logs one error
// and returns an inactive handle, and its callback is never run.
TEST(TweensWithoutSystem, LogAnErrorAndDoNothing) {
    Engine engine;
    LogCapture log;
    bool called = false;
    Tween tween = Tweens::Float(0, 1, 0.1f, [&](float) { called = true; });
    engine.RunFrames(10, STEP);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace eng
