#pragma once
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/HumanController.h"
#include "game/player/InputData.h"
#include "game/player/MovementPlayer.h"

// Drives a movement from an input record every frame, as its owner's batched update would.
class MovementDriver : public eng::Component {
public:
    Orvan::Kel::FPS::MovementComponent* movement = nullptr;
    Orvan::Kel::FPS::InputData* input = nullptr;
    void Update() override { movement->UpdateControl(*input); }
};

// A flat floor and one walking body of 2 m on it, stepped at 60 frames per second, with tuning
// made in code.
struct BodyFixture : ::testing::Test {
    static constexpr float DT = 1.0f / 60;

    eng::Engine engine;
    eng::PhysicsWorld& physics = engine.AddSystem<eng::PhysicsWorld>();
    Orvan::Kel::FPS::MovementSetting setting;
    Orvan::Kel::FPS::InputData input;
    Orvan::Kel::FPS::MovementPlayer* movement = nullptr;
    Orvan::Kel::FPS::HumanController* human = nullptr;
    eng::CharacterController* capsule = nullptr;

    BodyFixture() {
        setting.idle = {0, 10};
        setting.crouching = {2, 10};
        setting.walking = {4, 10};
        setting.sprinting = {7, 10};
        setting.maxFallVelocity = 50;
        Box("Floor", {0, -0.5f, 0}, {100, 1, 100});
    }

    eng::BoxCollider& Box(const char* name, eng::Vector3 at, eng::Vector3 size) {
        eng::GameObject& object = eng::GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    void Spawn(eng::Vector3 at = {0, 0.1f, 0}) {
        eng::GameObject& body = eng::GameObject::Create("Body");
        body.transform().SetPosition(at);
        capsule = &body.AddComponent<eng::CharacterController>();
        capsule->SetHeight(2);
        capsule->SetRadius(0.5f);  // the crouched top touches the stand-up probe
        capsule->SetCenter({0, 1, 0});
        movement = &body.AddComponent<Orvan::Kel::FPS::MovementPlayer>();
        movement->movementSetting = &setting;
        movement->root = &body.transform();
        human = &body.AddComponent<Orvan::Kel::FPS::HumanController>();
        human->movement = movement;
        human->SetInputData(&input);
        auto& driver = body.AddComponent<MovementDriver>();
        driver.movement = movement;
        driver.input = &input;
        Frames(10);
    }

    void Frames(int count) { engine.RunFrames(count, DT); }
    eng::Vector3 position() const { return movement->transform().position(); }
    // One frame with crouch toggled, as a key press gives it.
    void ToggleCrouch() {
        input.crouch = true;
        Frames(1);
        input.crouch = false;
    }
};
