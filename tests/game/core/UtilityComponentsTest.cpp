/*
 * Exercises small scene components, ForceOnStart and ObjectByButton, in a running engine, plus the
 * LayerMaskObject asset. The fixture supplies physics and input systems; tests set fields on new
 * components, then advance fixed-length frames and look at velocities, active flags or log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/catalogue/LayerMaskObject.h"
#include "game/core/ForceOnStart.h"
#include "game/core/ObjectByButton.h"

using namespace eng;

namespace {

constexpr float STEP = 0.02f;

struct UtilityTest : ::testing::Test {
    Engine engine;
    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});

    void Frames(int count) { engine.RunFrames(count, STEP); }
    // Gravity is off, so any velocity comes from the component under test. The mass of 2 makes a
    // missing division by mass visible.
    Rigidbody& FloatingBall(const char* name, Quaternion rotation = Quaternion::identity) {
        GameObject& ball = GameObject::Create(name);
        ball.transform().SetRotation(rotation);
        ball.AddComponent<SphereCollider>();
        auto& body = ball.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(2);
        return body;
    }
    // Only queues the event; a frame has to run before components can see it.
    void Key(KeyCode key, bool down) { input.state().Push(InputEvent::Key(key, down)); }
};

// One push over the first step: world force along x, the body's own forward (turned to world -x).
TEST_F(UtilityTest, ForceOnStartPushesOnceInWorldThenBodyAxes) {
    Rigidbody& pushed = FloatingBall("Pushed", Quaternion::Euler(0, -90, 0));
    auto& push = pushed.gameObject().AddComponent<ForceOnStart>();
    push.force = {100, 0, 0};
    push.relativeForce = {0, 0, 30};
    Rigidbody& still = FloatingBall("Still");
    still.gameObject().AddComponent<ForceOnStart>();
    Frames(5);
    // (100 - 30) / 2 * 0.02 gives 0.7. Five frames were run, so a force applied on every step
    // would give about five times that.
    EXPECT_NEAR(pushed.velocity().x, (100 - 30) / 2.0f * STEP, 1e-3f);
    EXPECT_NEAR(pushed.velocity().z, 0, 1e-3f);
    EXPECT_EQ(still.velocity(), Vector3::zero) << "both vectors zero leave it at rest";
}

TEST_F(UtilityTest, ForceOnStartWithoutABodyWarnsOnceAndSkips) {
    LogCapture log;
    // The force is nonzero, so the warning is about the missing body. Three frames show that it is
    // not repeated.
    GameObject::Create("Bodiless").AddComponent<ForceOnStart>().force = {1, 0, 0};
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Bodiless"));
}

TEST_F(UtilityTest, ObjectByButtonTogglesOncePerPress) {
    GameObject& lamp = GameObject::Create("Lamp");
    auto& button = GameObject::Create("Switch").AddComponent<ObjectByButton>();
    button.key = KeyCode::L;
    button.target = &lamp;
    Frames(1);
    Key(KeyCode::L, true);
    // Ten frames with the key down must toggle once, on the press, not once per frame; an even
    // number of toggles would leave the lamp lit.
    Frames(10);  // held
    EXPECT_FALSE(lamp.activeSelf());
    Key(KeyCode::L, false);
    // The release needs a frame of its own so that the next key-down counts as a new press.
    Frames(1);
    Key(KeyCode::L, true);
    Frames(1);
    EXPECT_TRUE(lamp.activeSelf());
}

// Aimed at itself, the first press hides the very object that reads the key.
TEST_F(UtilityTest, ObjectByButtonAimedAtItselfWarnsOnce) {
    LogCapture log;
    GameObject& panel = GameObject::Create("Panel");
    auto& button = panel.AddComponent<ObjectByButton>();
    button.key = KeyCode::P;
    button.target = &panel;
    // No key is pressed, so the warning must come from the setup itself, before the panel can
    // hide.
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Panel"));
}

// Layer names and numbers may be mixed in one mask. "Default" is bit 0, so the value is 1 + 16 +
// 512 = 529.
TEST(LayerMaskObject, ItsValueIsTheBitsOfTheAuthoredMask) {
    RegisterCatalogueKinds();
    const AssetSource source{"masks.json", R"({"Ground": {"kind": "LayerMaskObject", "mask": ["Default", 4, 9]}})"};
    AssetDatabase database;
    database.Load({&source, 1});
    const auto* mask = database.Find<LayerMaskObject>("Ground");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->value(), (1 << 0) | (1 << 4) | (1 << 9));
}

}  // namespace
