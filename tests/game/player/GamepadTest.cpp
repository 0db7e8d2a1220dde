// A gamepad as the platform reports it: SDL attaches a virtual one, the input system's SDL pump
// reads it, and the shipped layout moves the player.
#include <SDL2/SDL.h>

#include "tests/game/player/PlayerFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// SDL's video (offscreen: no display needed), which the input system takes as the sign to pump
// platform events, and a virtual pad attached to it.
struct VirtualPad {
    bool video = (SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"), SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0);
    // No window has the focus here; SDL would drop the pad's events without this.
    bool background = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }
};

// The platform pump instead of the headless one; everything else as the shipped game.
struct GamepadTest : ::testing::Test {
    VirtualPad pad;
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{false});

    GamepadTest() {
        engine.AddSystem<PhysicsWorld>();
        engine.AddSystem<UISystem>();
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<AnimatorSystem>();
        Screen::SetSize(1280, 720);
        PlayerPrefs::DeleteAll();
        RegisterContent({KEL_DATA_DIR, {}, {}});
        SceneManager::LoadScene("Map Playground");
        engine.RunFrames(30, PlayerFixture::DT);
    }
};

TEST_F(GamepadTest, AVirtualGamepadWalksThePlayerAndJumps) {
    ASSERT_TRUE(pad.video) << SDL_GetError();
    ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
    PlayerController& player = *PlayerController::instance;
    const Vector3 start = player.transform().position();
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: forward
    engine.RunFrames(60, PlayerFixture::DT);
    EXPECT_GT(player.transform().position().z - start.z, 3.0f);
    EXPECT_NEAR(player.transform().position().x, start.x, 0.05f);

    SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, 1);
    engine.RunFrames(2, PlayerFixture::DT);
    EXPECT_EQ(player.movement->movementState(), MovementState::InAir);
}

}  // namespace
