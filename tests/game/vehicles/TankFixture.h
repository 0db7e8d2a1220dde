/*
 * Puts the tank on the test ground and gives tests short calls to steer it and read its pose.
 * SetUp makes the input record and audio before the tank, then lets it settle. Stick writes to
 * that record, and the tank responds as frames run.
 */
#pragma once
#include "VehicleGround.h"

#include "content/vehicles/VehicleTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/TankEngineController.h"

// The shipped tank on the test ground, driven through the shared input record.
class TankTest : public VehicleGroundTest {
protected:
    Orvan::Kel::FPS::PlayerInput* input = nullptr;
    Orvan::Kel::FPS::TankEngineController* tank = nullptr;

    void SetUp() override {
        auto& player = eng::GameObject::Create("Input").AddComponent<Orvan::Kel::FPS::PlayerInput>();
        player.rememberMode = false;
        input = &player;
        engine.AddSystem<eng::AudioSystem>(eng::AudioOptions{true});  // before the engine sound starts
        RegisterVehicleTemplates();
        tank = eng::Template::Find("Tank")->Instantiate({0, 0.05f, 0}, eng::Quaternion::identity)
                   .GetComponent<Orvan::Kel::FPS::TankEngineController>();
        Run(1.5f);  // settle on the springs
    }

    void Stick(float x, float y, bool brake = false) {
        // Repeated on each call, so a test can steer again after giving up control.
        tank->SetControlled(true);
        input->inputData.axisMove = {x, y};
        input->inputData.jump = brake;
    }
    eng::Vector3 Position() const { return tank->transform().position(); }
    float Yaw() const { return tank->transform().eulerAngles().y; }
    // 1 is level and 0 is on its side; 0.98 is a tilt of about 11 degrees.
    float Upright() const { return eng::Vector3::Dot(tank->transform().up(), eng::Vector3::up); }
};
