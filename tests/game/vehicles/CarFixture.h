#pragma once
#include <gtest/gtest.h>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/core/BatchUpdateController.h"
#include "game/vehicles/CarDrive.h"

// The shipped car on a flat 2 km test ground, stepped at the fixed 0.02 s.
class CarTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    eng::Engine engine;
    eng::PhysicsWorld& world = engine.AddSystem<eng::PhysicsWorld>();
    Orvan::Kel::FPS::CarDrive* car = nullptr;

    void SetUp() override {
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        Block("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
        RegisterCatalogueKinds();
        eng::AssetDatabase::Shared().LoadDirectory(KEL_DATA_DIR "/vehicles");  // the car's record and wheel mask
        RegisterVehicleTemplates();
        car = eng::Template::Find("Car")->Instantiate({0, 0.2f, 0}, eng::Quaternion::identity).GetComponent<Orvan::Kel::FPS::CarDrive>();
        Run(1.0f);  // settle on the springs
    }

    eng::BoxCollider& Block(const char* name, eng::Vector3 position, eng::Vector3 size, eng::Vector3 euler = {}) {
        eng::GameObject& block = eng::GameObject::Create(name);
        block.transform().SetPositionAndRotation(position, eng::Quaternion::Euler(euler));
        auto& box = block.AddComponent<eng::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    // Runs until `done` holds or the time is up; returns the seconds it took (or the limit).
    template <class Done>
    float RunUntil(float limit, Done&& done) {
        float t = 0;
        while (t < limit && !done()) {
            engine.Frame(STEP);
            t += STEP;
        }
        return t;
    }
    void Drive(float throttle, float brake = 0, float steer = 0, bool handbrake = false) {
        car->SetControlled(true);
        car->input = {throttle, brake, steer, handbrake};
    }
    eng::Vector3 Position() const { return car->transform().position(); }
    float Upright() const { return eng::Vector3::Dot(car->transform().up(), eng::Vector3::up); }
};
