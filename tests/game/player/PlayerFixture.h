#pragma once
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"

// The shipped player on the first map, headless at 60 frames per second, driven by touches,
// keys and a gamepad as the platform would report them.
struct PlayerFixture : ::testing::Test {
    static constexpr float DT = 1.0f / 60;
    static constexpr eng::Vector2 STICK{300, 120};  // the on-foot stick at 1280x720, origin bottom-left

    eng::Engine engine;
    eng::InputSystem& input = engine.AddSystem<eng::InputSystem>(eng::InputOptions{true});
    eng::PhysicsWorld& physics = engine.AddSystem<eng::PhysicsWorld>();
    eng::UISystem& ui = engine.AddSystem<eng::UISystem>();

    PlayerFixture() {
        engine.AddSystem<eng::TweenSystem>();
        engine.AddSystem<eng::AnimatorSystem>();  // the arms: the first weapon comes out by its holster animation
        eng::Screen::SetSize(1280, 720);
        eng::PlayerPrefs::DeleteAll();
    }

    void Load(const char* scene = "Map Playground") {
        RegisterContent({KEL_DATA_DIR, {}, {}});
        eng::SceneManager::LoadScene(scene);
        Frames(30);  // settle on the ground
    }

    Orvan::Kel::FPS::PlayerController& player() { return *Orvan::Kel::FPS::PlayerController::instance; }
    Orvan::Kel::FPS::PlayerInput& playerInput() { return *Orvan::Kel::FPS::PlayerInput::instance; }
    Orvan::Kel::FPS::MovementComponent& movement() { return *player().movement; }
    eng::Vector3 position() { return player().transform().position(); }
    float yaw() { return eng::Mathf::DeltaAngle(0, player().transform().eulerAngles().y); }

    void Frames(int count) { engine.RunFrames(count, DT); }
    void Push(eng::InputEvent e) { input.state().Push(e); }
    void Touch(eng::InputEvent::Type type, int finger, eng::Vector2 at) { Push(eng::InputEvent::TouchAt(type, finger, at)); }
    void Down(int finger, eng::Vector2 at) { Touch(eng::InputEvent::Type::TouchDown, finger, at); }
    void Move(int finger, eng::Vector2 at) { Touch(eng::InputEvent::Type::TouchMove, finger, at); }
    void Up(int finger) { Touch(eng::InputEvent::Type::TouchUp, finger, {}); }
    void Key(eng::KeyCode key, bool down) { Push(eng::InputEvent::Key(key, down)); }
    void Stick(eng::GamepadAxis axis, float value) {
        Push({eng::InputEvent::Type::GamepadAxisMotion, static_cast<int>(axis), {}, {}, value});
    }
    // Finger 1 down on the stick and pushed by `push`.
    void HoldStick(eng::Vector2 push) {
        Down(1, STICK);
        Frames(1);
        Move(1, STICK + push);
    }
    // Stands the player `behind` metres before a point on the ground, facing +z, walking to it.
    void WalkTowards(eng::Vector3 point, float behind) {
        player().Look(eng::Quaternion::identity);
        player().Teleport(point - eng::Vector3{0, point.y, behind});
        Frames(5);
        HoldStick({0, 80});
    }
    void Pad(eng::GamepadButton button, bool down) {
        Push({down ? eng::InputEvent::Type::GamepadButtonDown : eng::InputEvent::Type::GamepadButtonUp, static_cast<int>(button)});
    }
};
