/*
 * Checks the trap templates in a bare physics world, without a map or a player. The fixture
 * registers the templates, and the tests place a trap, throw a crate at it or watch its block, and
 * step the engine in fixed 0.02 s frames. Pushes are judged by the peak speed along an axis, since
 * friction and bounces soon change it. The later tests cover how TrapOf gets from a tagged
 * collider to its trap, and what happens when trap or data are missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "content/world/WorldContent.h"
#include "engine/core/Core.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/LaserTrap.h"
#include "game/world/SpeedRamp.h"
#include "game/world/SpikeTrap.h"
#include "game/world/TrapContacts.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

constexpr float STEP = 0.02f;

// The shipped trap templates on a flat ground, with loose crates thrown at them.
struct TrapTest : ::testing::Test {
    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();

    TrapTest() {
        GameObject& ground = GameObject::Create("Ground");
        // The box is 1 high, so centring it at -0.5 puts its top at y = 0, the height the traps
        // are placed at.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({200, 1, 200});
        RegisterTrapTemplates();
    }

    GameObject& Place(const char* trap, Vector3 at) { return Template::Find(trap)->Instantiate(at, Quaternion::identity); }
    Rigidbody& Crate(Vector3 at, float mass, Vector3 velocity = {}) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition(at);
        crate.AddComponent<BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetVelocity(velocity);
        return body;
    }
    // Adding a half rounds to the nearest frame, so 0.1 s gives 5 frames even if the float
    // division lands just below 5.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    // The highest speed the body reaches along `axis` over the time.
    float FastestAlong(Rigidbody& body, Vector3 axis, float seconds) {
        // Starts far below zero so that a body moving against the axis throughout reports its
        // negative speed instead of 0.
        float fastest = -1e9f;
        for (float t = 0; t < seconds; t += STEP) {
            engine.Frame(STEP);
            fastest = std::max(fastest, Vector3::Dot(body.velocity(), axis));
        }
        return fastest;
    }
};

}  // namespace

TEST_F(TrapTest, TheLaserThrowsBackABodyUnlessDeactivated) {
    for (bool deactive : {false, true}) {
        GameObject& gate = Place("LaserTrap", {0, 0, 0});
        gate.GetComponent<LaserTrap>()->isDeactive = deactive;
        // Three units before the gate at 6 m/s, the crate arrives after about half a second, well
        // within the 1.5 s watched. Measured along -z, its approach counts as -6, so a large
        // positive value can come only from being thrown back.
        Rigidbody& crate = Crate({0, 1, -3}, 8, {0, 0, 6});
        const float back = FastestAlong(crate, {0, 0, -1}, 1.5f);
        // 100 x 100 N for one step on 8 kg is 25 m/s back; a plain bounce gives far less.
        if (deactive) EXPECT_LT(back, 6) << "a deactivated laser lets bodies merely bounce";
        else EXPECT_GT(back, 15);
        eng::Destroy(&gate);
        eng::Destroy(&crate.gameObject());
        // Lets five frames pass before the next round places its gate and crate at the same spots.
        Run(0.1f);
    }
}

TEST_F(TrapTest, TheSpeedRampLaunchesAHeavyCrateAlongItsForwardAxis) {
    GameObject& ramp = Place("SpeedRamp", {0, 0, 0});
    ramp.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    Rigidbody& crate = Crate({0, 0.52f, 0}, 8);  // resting on the pad
    // 100 x 8^1.5 = 2263 N for one step on 8 kg: about 5.7 m/s, less what friction takes.
    const float forward = FastestAlong(crate, {1, 0, 0}, 1);
    EXPECT_GT(forward, 4);
    EXPECT_LT(forward, 6);
    // Without the turn the ramp would push along z, so a z speed near zero shows that the push
    // follows the rotation.
    EXPECT_NEAR(crate.velocity().z, 0, 0.3f);
}

TEST_F(TrapTest, TheSpikeBlockWaitsAtEachPointThenHeadsForTheOther) {
    GameObject& trap = Place("SpikeTrap", {0, 0, 0});
    SpikeTrap& spike = *trap.GetComponentInChildren<SpikeTrap>();
    ASSERT_EQ(spike.points.size(), 2u);
    Transform& block = *spike.spikeTrans;
    // Start at the first point: it arrives at once and heads for the second.
    Run(0.1f);
    EXPECT_EQ(spike.pointIndex, 1);
    // Both times start at -1, meaning not seen yet. The index names the point the block is heading
    // for, so its change back to 0, counted only after arrival, marks the end of the wait. The
    // loop stops there, or after 12 s if the block never gets that far.
    float arrived = -1, left = -1;
    for (float t = 0; t < 12 && left < 0; t += STEP) {
        engine.Frame(STEP);
        const bool there = (block.localPosition() - spike.points[1]).magnitude() < 0.1f;
        if (there && arrived < 0) arrived = t;
        if (arrived >= 0 && spike.pointIndex == 0) left = t;
    }
    ASSERT_GE(arrived, 0) << "it reaches the second point";
    // Arrival and departure are each sampled once a frame, hence the tolerance of two frames, 0.04
    // s.
    EXPECT_NEAR(left - arrived, spike.timeInterval, 2 * STEP) << "and waits there";
    Run(3);
    EXPECT_LT(block.localPosition().x, spike.points[1].x - 1) << "then moves back";
}

TEST_F(TrapTest, TheSpikeKnocksABodyAwayOncePerEntry) {
    GameObject& trap = Place("SpikeTrap", {0, 0, 0});
    SpikeTrap& spike = *trap.GetComponentInChildren<SpikeTrap>();
    spike.speeds = {0, 0};  // holds still at the first point, (-3, 0.75, 0)
    // The crate slides towards -x into the block, so a speed above 10 along +x means its motion
    // was reversed and not just stopped.
    Rigidbody& crate = Crate({-1, 0.4f, 0}, 8, {-3, 0, 0});
    EXPECT_GT(FastestAlong(crate, {1, 0, 0}, 1), 10) << "thrown away from the block";
}

// Tests the first collider under the placed object that carries the tag, and fails if there is
// none. It must belong to a kinematic body, and TrapOf must find the trap from it. The ASSERT
// leaves just this helper, so the caller goes on to its next trap.
template <class Trap>
void ExpectFoundThroughAKinematicBody(GameObject& placed, std::string_view tag) {
    std::vector<Collider*> colliders;
    placed.GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        if (!collider->gameObject().CompareTag(tag)) continue;
        ASSERT_NE(collider->attachedRigidbody(), nullptr) << tag;
        EXPECT_TRUE(collider->attachedRigidbody()->isKinematic()) << tag;
        EXPECT_NE(TrapOf<Trap>(collider), nullptr) << tag;
        return;
    }
    ADD_FAILURE() << "no collider tagged " << tag;
}

TEST_F(TrapTest, EveryTrapIsFoundFromItsTaggedColliderThroughAKinematicBody) {
    ExpectFoundThroughAKinematicBody<LaserTrap>(Place("LaserTrap", {}), "Laser");
    ExpectFoundThroughAKinematicBody<SpeedRamp>(Place("SpeedRamp", {}), "SpeedRamp");
    ExpectFoundThroughAKinematicBody<SpikeTrap>(Place("SpikeTrap", {}), "Spike");
}

// A stray collider tagged as a trap, without a body or without the trap, is walked into
// harmlessly; a trap without data refuses to move rather than read past its points.
TEST_F(TrapTest, ATaggedColliderWithoutItsTrapAndASpikeWithoutDataDoNothing) {
    GameObject& loose = GameObject::Create("Loose");
    loose.tag = "Laser";
    auto& box = loose.AddComponent<BoxCollider>();
    EXPECT_EQ(TrapOf<LaserTrap>(&box), nullptr);
    GameObject& bodied = GameObject::Create("Bodied");
    bodied.tag = "Spike";
    auto& bodiedBox = bodied.AddComponent<BoxCollider>();
    bodied.AddComponent<Rigidbody>().SetIsKinematic(true);
    EXPECT_EQ(TrapOf<SpikeTrap>(&bodiedBox), nullptr);

    GameObject& walker = GameObject::Create("Walker");
    auto& contacts = walker.AddComponent<TrapContacts>();
    // Nothing is asserted here: the handler passes by returning from all three hits, the last of
    // which has no collider at all.
    for (Collider* touched : {static_cast<Collider*>(&box), static_cast<Collider*>(&bodiedBox), static_cast<Collider*>(nullptr)}) {
        ControllerColliderHit hit;
        hit.collider = touched;
        contacts.OnControllerColliderHit(hit);
    }

    // The first pair has no points at all, the second has two points but a single speed. Problem
    // must describe both, and a placed trap given the same sizes must keep its block exactly where
    // it was.
    for (auto [points, speeds] : {std::pair<size_t, size_t>{0, 0}, {2, 1}}) {
        EXPECT_FALSE(SpikeTrap::Problem(std::vector<Vector3>(points), std::vector<float>(speeds)).empty());
        GameObject& trap = Place("SpikeTrap", {0, 0, 0});
        SpikeTrap& spike = *trap.GetComponentInChildren<SpikeTrap>();
        spike.points.resize(points);
        spike.speeds.resize(speeds);
        const Vector3 at = spike.spikeTrans->localPosition();
        Run(0.2f);
        EXPECT_EQ(spike.spikeTrans->localPosition(), at);
    }
}
