#pragma once
#include <gtest/gtest.h>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BatchUpdateController.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/TankEngineController.h"

// The shipped tank on a flat 2 km test ground, driven through the shared input record and
// stepped at the fixed 0.02 s.
class TankTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    eng::Engine engine;
    eng::PhysicsWorld& world = engine.AddSystem<eng::PhysicsWorld>();
    Orvan::Kel::FPS::PlayerInput* input = nullptr;
    Orvan::Kel::FPS::TankEngineController* tank = nullptr;

    void SetUp() override {
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        auto& player = eng::GameObject::Create("Input").AddComponent<Orvan::Kel::FPS::PlayerInput>();
        player.rememberMode = false;
        input = &player;
        Block("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
        RegisterVehicleTemplates();
        tank = eng::Template::Find("Tank")->Instantiate({0, 0.05f, 0}, eng::Quaternion::identity)
                   .GetComponent<Orvan::Kel::FPS::TankEngineController>();
        Run(1.5f);  // settle on the springs
    }

    eng::BoxCollider& Block(const char* name, eng::Vector3 position, eng::Vector3 size, eng::Vector3 euler = {}) {
        eng::GameObject& block = eng::GameObject::Create(name);
        block.transform().SetPositionAndRotation(position, eng::Quaternion::Euler(euler));
        auto& box = block.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    void Stick(float x, float y, bool brake = false) {
        tank->SetControlled(true);
        input->inputData.axisMove = {x, y};
        input->inputData.jump = brake;
    }
    template <class Done>
    float RunUntil(float limit, Done&& done) {
        float t = 0;
        while (t < limit && !done()) {
            engine.Frame(STEP);
            t += STEP;
        }
        return t;
    }
    eng::Vector3 Position() const { return tank->transform().position(); }
    float Yaw() const { return tank->transform().eulerAngles().y; }
    float Upright() const { return eng::Vector3::Dot(tank->transform().up(), eng::Vector3::up); }
};
