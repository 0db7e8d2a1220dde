/*
 * Feeds raw device events into the input state and checks which action callbacks come out, in what
 * order and with which value. A test builds its actions from JSON or in code, attaches Record,
 * pushes events and calls Frame; the events reach the actions in that frame, not when they are
 * pushed. The log then holds one entry for each callback, and Phases turns it into a single string
 * to compare. Further tests cover the difference between a finger and a real mouse, reloading a
 * layout, and refusing a bad one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace eng;
using Type = InputEvent::Type;

namespace {

struct Recorded {
    std::string phase;
    Vector2 value;
    std::string control;
};

struct ActionFixture : ::testing::Test {
    // Declared before input, whose initialiser adds the system to it.
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    std::vector<Recorded> log;

    // Subscribes to all three phases, so an unexpected callback shows up in the log as well as a
    // missing one.
    void Record(InputAction& action) {
        auto add = [this](const char* phase) {
            // The phase pointer is kept in the callback; that works because the names passed below
            // are string literals, which live as long as the program. The control name is copied,
            // so an entry does not depend on the context after the call.
            return [this, phase](const InputActionContext& c) { log.push_back({phase, c.value, std::string(c.control)}); };
        };
        action.started.Add(add("started"));
        action.performed.Add(add("performed"));
        action.canceled.Add(add("canceled"));
    }
    void Push(InputEvent e) { input.state().Push(e); }
    void Frame() { engine.Frame(0.02f); }
    // Writes "phase:control " for each entry, with a space after the last one too, which is why
    // the expected strings end in a space. Values are left out and have to be checked through log.
    std::string Phases() const {
        std::string s;
        for (auto& r : log) s += r.phase + ":" + r.control + " ";
        return s;
    }
};

// Move can be driven by a composite of four keys, a stick or an on-screen control, and the
// callback's control name tells which of them it was.
constexpr const char* LAYOUT = R"({"actions": [
  {"name": "Fire", "type": "Button", "bindings": ["Keyboard/space", "Mouse/leftButton", "Gamepad/rightTrigger"]},
  {"name": "Move", "type": "Vector2", "bindings": [
    {"composite": "2DVector", "up": "Keyboard/w", "down": "Keyboard/s", "left": "Keyboard/a", "right": "Keyboard/d"},
    "Gamepad/leftStick", "OnScreen/Joystick"]},
  {"name": "Look", "type": "Vector2", "bindings": ["Mouse/delta"]}
]})";

}  // namespace

TEST_F(ActionFixture, ButtonStartsAndPerformsOnPressAndCancelsWithZeroOnRelease) {
    std::string error;
    ASSERT_TRUE(input.actions().LoadFromJson(LAYOUT, error)) << error;
    Record(*input.actions().Find("Fire"));
    Push(InputEvent::Key(KeyCode::Space, true));
    Frame();
    Frame();  // held: nothing new
    Push(InputEvent::Key(KeyCode::Space, false));
    Frame();
    EXPECT_EQ(Phases(), "started:space performed:space canceled:space ");
    // Entry 2 is the cancel, after started and performed.
    EXPECT_EQ(log[2].value, Vector2::zero);
}

TEST_F(ActionFixture, EveryDeviceRaisesTheButtonWithItsControlName) {
    InputAction& fire = input.actions().Add("Fire", InputActionType::Button);
    for (const char* path : {"Keyboard/space", "Mouse/leftButton", "Gamepad/buttonSouth", "Gamepad/rightTrigger", "OnScreen/Fire"})
        ASSERT_TRUE(fire.AddBinding(path)) << path;
    Record(fire);
    struct Case {
        std::function<void(bool)> press;
        const char* control;
    };
    // Each entry presses or releases one device. The trigger goes back to 0.1 rather than 0, so an
    // axis has to count as released before it reaches rest. The on-screen control sends a vector,
    // whose x of 1 counts as a press.
    const Case cases[] = {
        {[&](bool down) { Push(InputEvent::Key(KeyCode::Space, down)); }, "space"},
        {[&](bool down) { Push({down ? Type::MouseButtonDown : Type::MouseButtonUp, 0}); }, "leftButton"},
        {[&](bool down) { Push({down ? Type::GamepadButtonDown : Type::GamepadButtonUp, static_cast<int>(GamepadButton::South)}); },
         "buttonSouth"},
        {[&](bool down) { Push({Type::GamepadAxisMotion, static_cast<int>(GamepadAxis::RightTrigger), {}, {}, down ? 0.8f : 0.1f}); },
         "rightTrigger"},
        {[&](bool down) { input.state().SetControl("Fire", {down ? 1.0f : 0.0f, 0}); }, "Fire"},
    };
    for (const Case& c : cases) {
        // Starts each device with an empty log, so its phases are compared on their own.
        log.clear();
        c.press(true);
        Frame();
        EXPECT_TRUE(fire.WasPressedThisFrame());
        c.press(false);
        Frame();
        EXPECT_EQ(Phases(), std::string("started:") + c.control + " performed:" + c.control + " canceled:" + c.control + " ");
    }
    std::string error;
    // An unknown control is refused with a message; the error pointer is optional, as the calls
    // above leave it out.
    EXPECT_FALSE(fire.AddBinding("Mouse/wheelie", &error));
    EXPECT_EQ(error, "unknown mouse control 'wheelie'");
}

TEST_F(ActionFixture, VectorActionFromCompositeAndStick) {
    std::string error;
    ASSERT_TRUE(input.actions().LoadFromJson(LAYOUT, error)) << error;
    InputAction& move = *input.actions().Find("Move");
    Record(move);
    Push(InputEvent::Key(KeyCode::W, true));
    Frame();
    // W is still held, so the value turns from straight up to diagonal. That change raises
    // performed again, without a second started.
    Push(InputEvent::Key(KeyCode::D, true));
    Frame();
    // Two keys give (1, 1), scaled down to length 1: 1 / sqrt(2) = 0.7071 on each axis.
    EXPECT_NEAR(move.ReadValue().x, 0.7071f, 1e-3f);  // diagonals are not faster
    // With both keys held and the value unchanged, nothing is raised.
    Frame();
    Push(InputEvent::Key(KeyCode::W, false));
    // Both releases fall into one frame, so the value drops straight to zero. Let go in separate
    // frames, the change to a single direction would raise one more performed.
    Push(InputEvent::Key(KeyCode::D, false));
    Frame();
    EXPECT_EQ(Phases(), "started:2DVector performed:2DVector performed:2DVector canceled:2DVector ");
    log.clear();
    Push({Type::GamepadAxisMotion, static_cast<int>(GamepadAxis::LeftX), {}, {}, 0.05f});  // inside the dead zone
    Frame();
    EXPECT_TRUE(log.empty());
    Push({Type::GamepadAxisMotion, static_cast<int>(GamepadAxis::LeftX), {}, {}, 1.0f});
    Frame();
    EXPECT_EQ(Phases(), "started:leftStick performed:leftStick ");
    // Full deflection still reads as exactly 1, so the dead zone takes nothing off the top of the
    // range.
    EXPECT_EQ(move.ReadValue(), Vector2(1, 0));
}

TEST_F(ActionFixture, OnScreenControlAndMouseDelta) {
    std::string error;
    ASSERT_TRUE(input.actions().LoadFromJson(LAYOUT, error)) << error;
    Record(*input.actions().Find("Move"));
    input.state().SetControl("Joystick", {0, 0.5f});
    Frame();
    input.state().SetControl("Joystick", {0, 0});
    Frame();
    EXPECT_EQ(Phases(), "started:Joystick performed:Joystick canceled:Joystick ");
    InputAction& look = *input.actions().Find("Look");
    // The first pair is the position and the second the motion. Mouse/delta reads the motion,
    // hence (3, 4).
    Push({Type::MouseMove, 0, {10, 10}, {3, 4}});
    Frame();
    EXPECT_EQ(look.ReadValue(), Vector2(3, 4));
    EXPECT_TRUE(look.WasPressedThisFrame());
}

// A touch screen is not a mouse: the first finger drives the facade's mouse, never an action's
// mouse binding. Where the mouse only stands in for a finger, its button and motion reach no
// action either; otherwise they do.
TEST_F(ActionFixture, OnlyTheMouseItselfFeedsMouseBindings) {
    std::string error;
    ASSERT_TRUE(input.actions().LoadFromJson(LAYOUT, error)) << error;
    InputAction& fire = *input.actions().Find("Fire");
    InputAction& look = *input.actions().Find("Look");
    Push(InputEvent::TouchAt(Type::TouchDown, 7, {100, 100}));
    Frame();
    Push(InputEvent::TouchAt(Type::TouchMove, 7, {130, 100}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the facade's mouse follows the finger";
    EXPECT_FALSE(fire.IsPressed());
    EXPECT_EQ(look.ReadValue(), Vector2::zero);
    // Lifts the finger, so that what the loop sees comes from its own mouse events.
    Push(InputEvent::TouchAt(Type::TouchUp, 7, {130, 100}));
    Frame();

    // The same events are sent under both settings, so only the flag can account for a difference.
    for (const bool feeds : {false, true}) {
        SCOPED_TRACE(feeds ? "the mouse feeds the actions" : "the mouse only a finger");
        input.state().mouseFeedsActions = feeds;
        // Motion and button go into one frame, so both are checked under the same setting.
        Push({Type::MouseMove, 0, {300, 300}, {5, 0}});
        Push({Type::MouseButtonDown, 0});
        Frame();
        EXPECT_EQ(fire.IsPressed(), feeds);
        EXPECT_EQ(look.ReadValue(), feeds ? Vector2(5, 0) : Vector2::zero);
        Push({Type::MouseButtonUp, 0});
        Frame();
        EXPECT_FALSE(fire.IsPressed());
    }
}

TEST_F(ActionFixture, ReloadedLayoutRemapsKeysAndKeepsCallbacks) {
    std::string error;
    ASSERT_TRUE(input.actions().LoadFromJson(LAYOUT, error)) << error;
    Record(*input.actions().Find("Fire"));
    // The entry reuses the name Fire, and the callbacks recorded before the reload still fire,
    // while the old bindings are replaced: space no longer does anything. The type is left out,
    // which a layout may do.
    ASSERT_TRUE(input.actions().LoadFromJson(R"({"actions":[{"name":"Fire","bindings":["Keyboard/f"]}]})", error)) << error;
    Push(InputEvent::Key(KeyCode::Space, true));
    Frame();
    EXPECT_TRUE(log.empty());
    Push(InputEvent::Key(KeyCode::F, true));
    Frame();
    EXPECT_EQ(Phases(), "started:f performed:f ");
}

TEST_F(ActionFixture, BadLayoutsNameTheSpotAndChangeNothing) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Most messages give the path to the offending value inside the JSON, counting from 0. Syntax
    // errors and numbers too large for a double, such as 1e999, are raised by the JSON library and
    // have to come back as an error text, not as an exception.
    const Case cases[] = {
        {R"({"actions":[{"name":"Fire","bindings":["Keyboard/nokey"]}]})", "layout.json: /actions/0/bindings/0: unknown key 'nokey'"},
        {R"({"actions":[{"name":"Fire","type":"Axis"}]})", "layout.json: /actions/0/type: expected \"Button\" or \"Vector2\""},
        {R"({"actions":[{"name":"Fire","type":["Button"]}]})", "layout.json: /actions/0/type: expected \"Button\" or \"Vector2\""},
        {R"({"actions":[{"type":"Button"}]})", "layout.json: /actions/0/name"},
        {R"({"actions":[{"name":"M","bindings":[{"composite":"2DVector","up":"Keyboard/w"}]}]})", "/actions/0/bindings/0/down"},
        {R"({"actions":[{"name":"M","bindings":["Joystick/x"]}]})", "unknown device 'Joystick'"},
        {R"({"actions": [)", "layout.json: [json.exception.parse_error"},
        {R"({"actions": [1e999]})", "layout.json: [json.exception.out_of_range.406] number overflow"},
        {R"([])", "layout.json: /actions: expected an array"},
        // Twice the same name once loaded as one action of the first's type with the second's
        // bindings, and then failed to load again.
        {R"({"actions":[{"name":"Look"},{"name":"Look","type":"Vector2"}]})", "layout.json: /actions/1/name: 'Look' names an earlier action"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(input.actions().LoadFromJson(c.json, error, "layout.json")) << c.json;
        // Looks for a part of the text, so a case may list only the piece that matters.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // The last case begins with a valid action, so the whole layout has to be checked before the
    // first action is added.
    EXPECT_TRUE(input.actions().actions().empty());
    std::string error;
    EXPECT_FALSE(input.actions().LoadFromFile("/nonexistent/layout.json", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}
