// Bodies drawn between their last two steps at 60 frames a second over 50 Hz physics.
#include "PhysicsFixture.h"

namespace eng::test {

namespace {

// Shorter than the 0.02 s physics step, so six frames (0.1 s) hold five steps.
constexpr float FRAME = 1.0f / 60;

// What the render pass sees of a body's child, as a renderer drawing it would.
struct DrawnHeight : EngineSystem {
    // Must be set before the first frame, since Render reads it without a null check.
    const Transform* watched = nullptr;
    float height = 0;
    void Render() override { height = watched->position().y; }
};

}  // namespace

struct InterpolationTest : PhysicsTest {
    // These members initialise in the order written: the body needs the crate to exist, and the
    // constructor then uses both crate and mark.
    DrawnHeight& drawn = engine.AddSystem<DrawnHeight>();
    BoxCollider& crate = Box({0, 20, 0}, Vector3::one, "Crate");
    Rigidbody& body = WithBody(crate);
    Transform& mark = GameObject::Create("Mark").transform();

    InterpolationTest() {
        mark.SetParent(&crate.transform(), false);
        mark.SetLocalPosition({0, 1, 0});
        drawn.watched = &mark;
    }
};

TEST_F(InterpolationTest, AFallingCrateIsDrawnLowerEveryFrameWhileTheSimulationHoldsBetweenSteps) {
    engine.Frame(FRAME);
    float lastDrawn = body.renderedPosition().y;
    float lastSimulated = body.position().y;
    int held = 0;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(FRAME);
        EXPECT_LT(body.renderedPosition().y, lastDrawn) << "frame " << frame;
        EXPECT_FLOAT_EQ(drawn.height, body.renderedPosition().y + 1) << "children are drawn with their body";
        // Adds one when the simulated height did not change. Sixty frames last one second and hold
        // 50 steps, so about ten frames hold; 9 allows for rounding at the edges.
        held += body.position().y == lastSimulated;
        lastDrawn = body.renderedPosition().y;
        lastSimulated = body.position().y;
    }
    EXPECT_GE(held, 9) << "one frame in six runs no step";
    EXPECT_FLOAT_EQ(mark.position().y, body.position().y + 1) << "after the frame the simulated pose is back";
}

TEST_F(InterpolationTest, TeleportsAndReturnsFromAPoolAreDrawnWhereTheBodyWasPut) {
    engine.RunFrames(10, FRAME);
    // Jumps from x = 0 to 10. Blending the old and new poses would draw the crate somewhere
    // between.
    crate.transform().SetPosition({10, 20, 0});
    engine.Frame(FRAME);
    EXPECT_FLOAT_EQ(body.renderedPosition().x, 10) << "a teleport is not smeared";

    engine.RunFrames(10, FRAME);
    crate.gameObject().SetActive(false);
    // Moved while inactive, so the pose from before must not be blended in when the body returns.
    crate.transform().SetPosition({-10, 20, 0});
    engine.Frame(FRAME);
    crate.gameObject().SetActive(true);
    engine.Frame(FRAME);
    EXPECT_FLOAT_EQ(body.renderedPosition().x, -10) << "a body back from its pool starts where it was put";
    // Leaves half a unit for the fall after reactivation.
    EXPECT_GT(body.renderedPosition().y, 19.5f);
}

}  // namespace eng::test
