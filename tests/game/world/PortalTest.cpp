#include <gtest/gtest.h>

#include "content/world/WorldContent.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

constexpr float STEP = 0.02f;

// The shipped portal pair in an empty world: A faces -z at the origin, B faces +x ten metres off.
struct PortalTest : ::testing::Test {
    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    Portal* a = nullptr;
    Portal* b = nullptr;

    PortalTest() {
        engine.AddSystem<AnimatorSystem>();
        RegisterAnimatorControllerAssets();
        AssetDatabase::Shared().LoadDirectory(std::string(KEL_DATA_DIR) + "/animators");
        RegisterPortalTemplates();
        GameObject& pair = Template::Find("Portals")->Instantiate();
        auto& control = *pair.GetComponent<PortalControl>();
        a = dynamic_cast<Portal*>(control.portals[0].get());
        b = dynamic_cast<Portal*>(control.portals[1].get());
        Place(*a, {0, 1.15f, 0}, {0, 0, -1});
        Place(*b, {10, 1.15f, 0}, {1, 0, 0});
    }

    static void Place(IPortal& portal, Vector3 point, Vector3 normal) {
        RaycastHit hit;
        hit.point = point;
        hit.normal = normal;
        portal.MovePortal(hit);
    }
    // A floating box heading for the front of A.
    Rigidbody& Crate(Vector3 size, Vector3 velocity) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition({0, 1.15f, -1.5f - size.z / 2});
        crate.AddComponent<BoxCollider>().SetSize(size);
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        return body;
    }
    // Frames run, and how many times the body jumped further than it could move in one.
    int Run(float seconds, const Rigidbody* body = nullptr) {
        int jumps = 0;
        for (float t = 0; t < seconds; t += STEP) {
            const Vector3 before = body ? body->transform().position() : Vector3{};
            engine.Frame(STEP);
            if (body && (body->transform().position() - before).magnitude() > 1) ++jumps;
        }
        return jumps;
    }
};

}  // namespace

TEST_F(PortalTest, ACrateLeavesThePartnerInFrontOfItAtItsSpeedAlongItsFacing) {
    Rigidbody& crate = Crate({0.5f, 0.5f, 0.5f}, {0, 0, 5});
    EXPECT_EQ(Run(1, &crate), 1);
    EXPECT_NEAR(crate.velocity().x, 5, 0.05f);
    EXPECT_NEAR(crate.velocity().z, 0, 0.05f);
    // Put 1.5 m in front of B (which stands 0.1 m off its surface), then a second of flight.
    const Vector3 exit = b->transform().position() + Vector3{1.5f, 0, 0};
    EXPECT_NEAR(b->transform().position().x, 10.1f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, exit.x);
    EXPECT_NEAR(crate.transform().position().z, exit.z, 0.05f);
}

// A long body put out of B still overlaps B's trigger: without the wait it would be sent back
// through A at once, and on and on every step.
TEST_F(PortalTest, WhatJustCameOutIsNotSentStraightBack) {
    Rigidbody& crate = Crate({4, 0.5f, 4}, {0, 0, 5});
    EXPECT_EQ(Run(0.8f, &crate), 1);
    EXPECT_GT(crate.transform().position().x, 10);
    EXPECT_NEAR(crate.velocity().magnitude(), 5, 0.05f) << "no speed gained";
}

TEST_F(PortalTest, TheCloseAndOpenAnimationsDecideWhetherThePartnerLetsThingsOut) {
    b->ClosePortal();
    EXPECT_TRUE(b->isOpen) << "until the close animation ends";
    Run(0.5f);
    EXPECT_FALSE(b->isOpen);
    Rigidbody& crate = Crate({0.5f, 0.5f, 0.5f}, {0, 0, 5});
    EXPECT_EQ(Run(1, &crate), 0) << "a portal whose partner is closed swallows nothing";
    EXPECT_GT(crate.transform().position().z, 1);

    b->OpenPortal();
    Run(0.5f);
    EXPECT_TRUE(b->isOpen);
}

TEST_F(PortalTest, APortalUnderAMovedParentIsPlacedWhereTheHitIs) {
    Transform& pair = *a->transform().parent();
    pair.SetPositionAndRotation({5, 0, 5}, Quaternion::Euler(0, 90, 0));
    Place(*a, {1, 2, 3}, {0, 0, -1});
    EXPECT_LT((a->transform().position() - Vector3{1, 2, 2.9f}).magnitude(), 1e-4f);
    EXPECT_LT((a->transform().forward() - Vector3{0, 0, -1}).magnitude(), 1e-4f);
}
