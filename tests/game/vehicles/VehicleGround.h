#pragma once
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/BatchUpdateController.h"

// A flat 2 km test ground with the batch dispatcher, stepped at the fixed 0.02 s: what the car's
// and the tank's suites share.
class VehicleGroundTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    eng::Engine engine;
    eng::PhysicsWorld& world = engine.AddSystem<eng::PhysicsWorld>();

    VehicleGroundTest() {
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        Block("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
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
};
