/*
 * Base for physics tests: it owns an engine with a physics world and builds colliders from
 * positions and sizes. Helpers return references, so a test can go on to configure the part or
 * pass it to WithBody. Nothing moves until Step runs whole frames.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng::test {

// A headless engine with a physics world, stepped at the fixed 0.02 s.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    Engine engine;
    // Must stay declared below engine, because members initialise in declaration order and this
    // one calls into it.
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();

    void Step(int steps = 1) { engine.RunFrames(steps, STEP); }

    BoxCollider& Box(Vector3 position, Vector3 size, const char* name = "Box") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // One metre thick and centred at -0.5, so the top face lies at y = 0.
    BoxCollider& Ground() { return Box({0, -0.5f, 0}, {100, 1, 100}, "Ground"); }
    SphereCollider& Sphere(Vector3 position, float radius, const char* name = "Sphere") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    template <class C>
    Rigidbody& WithBody(C& collider) {
        // The template keyword is required because collider has a dependent type.
        return collider.gameObject().template AddComponent<Rigidbody>();
    }
};

}  // namespace eng::test
