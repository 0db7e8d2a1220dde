/*
 * Presses a left and a right button with simulated fingers and reads the sideways axis they write
 * into the player's input. The fixture builds both buttons under one control, which they share to
 * settle who is held. A touch is only queued when pushed; the next frame delivers it, so each
 * check comes after at least one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "game/player/HorizontalControl.h"
#include "game/player/PlayerInput.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// A left/right pair on a canvas, fed by fingers as the platform reports them.
struct HorizontalControlTest : ::testing::Test {
    // Has to stay the first member: the two systems below are made from it, and members are built
    // in the order they are declared.
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    UISystem& ui = engine.AddSystem<UISystem>();
    PlayerInput* player = nullptr;
    HorizontalInputButton* left = nullptr;
    HorizontalInputButton* right = nullptr;
    static constexpr Vector2 LEFT{100, 100}, RIGHT{300, 100};

    HorizontalControlTest() {
        Screen::SetSize(1920, 1080);
        // Clears stored settings before the input component exists, so that nothing saved by
        // another test can change how it starts.
        PlayerPrefs::DeleteAll();
        player = &GameObject::Create("Input").AddComponent<PlayerInput>();
        player->rememberMode = false;
        GameObject& canvas = UIFactory::CreateCanvas("Canvas");
        auto& control = UIFactory::CreateImage("Control", canvas.transform(), {0, 0}, {}, {400, 200}, Color::clear)
                            .gameObject()
                            .AddComponent<HorizontalControl>();
        left = &Button(control, "Left", LEFT, -1);
        right = &Button(control, "Right", RIGHT, 1);
        // Runs a frame on the finished layout before a test sends its first touch.
        Frame();
    }
    HorizontalInputButton& Button(HorizontalControl& control, const char* name, Vector2 centre, int dir) {
        // The position given is the lower corner, half the size of 100 away from the centre: (100,
        // 100) becomes (50, 50), and a touch at LEFT lands in the middle of the button.
        auto& button = UIFactory::CreateImage(name, control.transform(), {0, 0}, centre - Vector2{50, 50}, {100, 100}, Color::white)
                           .gameObject()
                           .AddComponent<HorizontalInputButton>();
        button.dir = dir;
        button.SetUp(control);
        return button;
    }
    void Frame() { engine.Frame(0.02f); }
    void Touch(InputEvent::Type type, int finger, Vector2 at) { input.state().Push(InputEvent::TouchAt(type, finger, at)); }
    float x() const { return player->inputData.axisMove.x; }
};

TEST_F(HorizontalControlTest, TheHeldButtonWinsAndOnlyItsReleaseStops) {
    player->inputData.axisMove = {0, 0.5f};
    Touch(InputEvent::Type::TouchDown, 1, RIGHT);
    Frame();
    EXPECT_EQ(player->inputData.axisMove, (Vector2{1, 0.5f})) << "y is left as it was";
    // The first finger is still down on the right button; the later press takes the axis over, 1
    // to -1, without waiting for it to lift.
    Touch(InputEvent::Type::TouchDown, 2, LEFT);
    Frame();
    EXPECT_EQ(x(), -1);
    Touch(InputEvent::Type::TouchUp, 1, RIGHT);
    Frame();
    Frame();
    EXPECT_EQ(x(), -1) << "the right button is no longer the held one";
    Touch(InputEvent::Type::TouchUp, 2, LEFT);
    Frame();
    Frame();
    EXPECT_EQ(x(), 0);
}

TEST_F(HorizontalControlTest, AButtonHiddenWhileHeldLetsGo) {
    Touch(InputEvent::Type::TouchDown, 1, RIGHT);
    Frame();
    EXPECT_EQ(x(), 1);
    // The finger never lifts, so no release arrives: hiding the button must itself bring the axis
    // back to 0.
    right->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(x(), 0);
}

}  // namespace
