/*
 * Checks which objects hear of collisions and triggers, how often and with what data. Listeners
 * write each callback to a log, the tests build a small scene and step the physics, and the number
 * and order of log entries are then compared. Other tests change the scene from inside a callback
 * or switch objects off and on. The last ones cover ignored pairs, layers and bounciness, judged
 * by where the bodies end up.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace eng::test {

// Records what a component on a physics object receives.
class Listener : public Component {
public:
    // Names are copied as text, so an entry stays readable after its object is gone. Trigger
    // entries fill only the first two fields and leave the rest at their defaults.
    struct Entry {
        std::string what;
        std::string other;
        Vector3 normal;
        Vector3 relativeVelocity;
        int contacts = 0;
    };
    void OnCollisionEnter(const Collision& c) override {
        // The contact list may be empty, so the first normal is read only if there is one; zero
        // stands for none.
        log.push_back({"collision", c.collider->name(), c.contacts.empty() ? Vector3::zero : c.contacts[0].normal,
                       c.relativeVelocity, c.contactCount()});
        if (!c.contacts.empty()) {
            // Checked inside the callback because the entry keeps the collider's name but not its
            // address.
            EXPECT_EQ(c.contacts[0].otherCollider, c.collider);
        }
    }
    void OnTriggerEnter(Collider& other) override { log.push_back({"enter", other.name()}); }
    void OnTriggerExit(Collider& other) override { log.push_back({"exit", other.name()}); }
    std::vector<Entry> log;
};

// Deactivates the object it touches, as a pickup does.
class Collector : public Component {
public:
    // Changes the scene while the physics step is still delivering events, which the dispatch has
    // to survive.
    void OnTriggerEnter(Collider& other) override {
        other.gameObject().SetActive(false);
        ++collected;
    }
    int collected = 0;
};

using ContactTest = PhysicsTest;

TEST_F(ContactTest, CollisionEnterReachesBothSidesOnceWithPointsNormalsAndRelativeVelocity) {
    auto& ground = Ground();
    auto& ballCollider = Sphere({0, 2, 0}, 0.5f, "Ball");
    WithBody(ballCollider);
    auto& groundLog = ground.gameObject().AddComponent<Listener>();
    auto& ballLog = ballCollider.gameObject().AddComponent<Listener>();
    Step(100);
    // The ball rests on the ground for most of the 100 steps, so a single entry also shows that
    // lasting contact does not repeat the event.
    ASSERT_EQ(ballLog.log.size(), 1u);
    ASSERT_EQ(groundLog.log.size(), 1u);
    EXPECT_EQ(ballLog.log[0].other, "Ground");
    EXPECT_EQ(groundLog.log[0].other, "Ball");
    EXPECT_GE(ballLog.log[0].contacts, 1);
    EXPECT_GT(ballLog.log[0].normal.y, 0.999f);  // from the ground towards the ball
    EXPECT_LT(groundLog.log[0].normal.y, -0.999f);
    // The ball's centre starts at y = 2 with a radius of 0.5, so it drops 1.5 m and lands at about
    // 5.42 m/s.
    const float impact = std::sqrt(2 * 9.81f * 1.5f);
    // Each side gets the other's velocity minus its own: 0 - (-5.42) = +5.42 for the ball, and the
    // reverse for the ground.
    EXPECT_NEAR(ballLog.log[0].relativeVelocity.y, impact, 0.3f);  // ground minus ball
    EXPECT_NEAR(groundLog.log[0].relativeVelocity.y, -impact, 0.3f);
}

TEST_F(ContactTest, CallbacksReachTheBodyObjectOfAChildCollider) {
    Ground();
    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition({0, 1, 0});
    root.AddComponent<Rigidbody>();
    auto& rootLog = root.AddComponent<Listener>();
    GameObject& foot = GameObject::Create("Foot", &root.transform());
    // The collider sits on the child and the body on the parent, yet each of the two objects must
    // be told once.
    foot.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& footLog = foot.AddComponent<Listener>();
    Step(60);
    EXPECT_EQ(rootLog.log.size(), 1u);
    EXPECT_EQ(footLog.log.size(), 1u);
}

TEST_F(ContactTest, TriggerEnterAndExitOncePerPassAndStaticPairsStaySilent) {
    auto& zone = Box({0, 0, 5}, {2, 2, 2}, "Zone");
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.gameObject().AddComponent<Listener>();
    // It overlaps the zone, but its near edge is 0.5 m off the axis and the mover reaches only
    // 0.25 m, so nothing with a body touches it.
    auto& still = Box({0.7f, 0.7f, 5.5f}, Vector3::one * 0.4f, "StaticInside");  // no body on either side: silent
    auto& stillLog = still.gameObject().AddComponent<Listener>();
    auto& mover = Sphere({0, 0, 0}, 0.25f, "Mover");
    Rigidbody& body = WithBody(mover);
    body.SetUseGravity(false);
    auto& moverLog = mover.gameObject().AddComponent<Listener>();
    body.SetVelocity({0, 0, 5});
    // At 5 m/s for 2 s the mover covers 10 m, well past the zone, which ends at z = 6.
    Step(100);  // passes through and leaves
    ASSERT_EQ(zoneLog.log.size(), 2u);
    EXPECT_EQ(zoneLog.log[0].what, "enter");
    EXPECT_EQ(zoneLog.log[0].other, "Mover");
    EXPECT_EQ(zoneLog.log[1].what, "exit");
    ASSERT_EQ(moverLog.log.size(), 2u);
    EXPECT_EQ(moverLog.log[0].other, "Zone");
    EXPECT_GT(mover.transform().position().z, 7);  // triggers do not stop bodies
    EXPECT_TRUE(stillLog.log.empty());
}

TEST_F(ContactTest, KinematicBodiesAndControllersRaiseTriggers) {
    auto& zone = Box({0, 1, 0}, {2, 2, 2}, "Zone");
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.gameObject().AddComponent<Listener>();
    auto& platform = Box({-5, 1, 0}, {0.5f, 0.5f, 0.5f}, "Platform");
    WithBody(platform).SetIsKinematic(true);
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({5, 1, 0});
    auto& controller = player.AddComponent<CharacterController>();
    auto& playerLog = player.AddComponent<Listener>();
    // A first step with both objects outside, so the later enter events come from the moves alone.
    Step();
    platform.transform().SetPosition({0, 1, 0});
    // Ends at x = 0.5, inside the zone that spans -1 to 1; the second move takes it out again to
    // 5.5.
    controller.Move({-4.5f, 0, 0});
    Step();
    ASSERT_EQ(zoneLog.log.size(), 2u);
    EXPECT_EQ(zoneLog.log[0].what, "enter");
    EXPECT_EQ(zoneLog.log[1].what, "enter");
    ASSERT_EQ(playerLog.log.size(), 1u);
    EXPECT_EQ(playerLog.log[0].other, "Zone");
    controller.Move({5, 0, 0});
    Step();
    ASSERT_EQ(playerLog.log.size(), 2u);
    EXPECT_EQ(playerLog.log[1].what, "exit");
}

TEST_F(ContactTest, DeactivatingInsideATriggerRaisesNoExitAndReactivatingEntersAgain) {
    auto& zone = Box({0, 0, 0}, {4, 4, 4}, "Zone");
    zone.SetIsTrigger(true);
    auto& zoneLog = zone.gameObject().AddComponent<Listener>();
    auto& visitor = Sphere({0, 0, 0}, 0.5f, "Visitor");
    WithBody(visitor).SetUseGravity(false);
    Step(3);
    ASSERT_EQ(zoneLog.log.size(), 1u);
    visitor.gameObject().SetActive(false);
    Step(3);
    // Deactivation forgets the overlap without an event, which is why the object counts as a new
    // arrival once it is active again.
    EXPECT_EQ(zoneLog.log.size(), 1u);
    visitor.gameObject().SetActive(true);
    Step(3);
    ASSERT_EQ(zoneLog.log.size(), 2u);
    EXPECT_EQ(zoneLog.log[1].what, "enter");
}

TEST_F(ContactTest, CallbacksMayDeactivateWhatTheyTouch) {
    auto& zone = Box({0, 0, 0}, {6, 2, 2}, "Zone");
    zone.SetIsTrigger(true);
    auto& collector = zone.gameObject().AddComponent<Collector>();
    std::vector<Listener*> coins;
    for (int i = 0; i < 3; ++i) {
        // The coins sit at x = -1, 0 and 1, all within the 6 m zone, so they enter in the same
        // step and each is switched off while others may still be waiting.
        auto& coin = Sphere({float(i) - 1, 0, 0}, 0.2f, "Coin");
        WithBody(coin).SetUseGravity(false);
        coins.push_back(&coin.gameObject().AddComponent<Listener>());
    }
    Step(3);
    EXPECT_EQ(collector.collected, 3);
    for (Listener* coin : coins) EXPECT_TRUE(coin->log.empty());  // deactivated before its turn
    // Steps on after the zone is destroyed, so a stale reference to it would show up here.
    Destroy(&zone.gameObject());
    Step(3);
}

TEST_F(ContactTest, IgnoredPairsPassThroughAndStayIgnoredAcrossDeactivation) {
    auto& floor = Box({0, 0, 0}, {10, 1, 10}, "Floor");
    auto& ball = Sphere({0, 2, 0}, 0.5f, "Ball");
    WithBody(ball);
    Physics::IgnoreCollision(floor, ball);
    // Asked with the arguments swapped: the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ball, floor));
    // Each side is switched off and on in turn, since the ignore must outlast both.
    ball.gameObject().SetActive(false);
    ball.gameObject().SetActive(true);
    floor.gameObject().SetActive(false);
    floor.gameObject().SetActive(true);
    Step(50);
    // The floor's underside is at -0.5, so a centre below -1 has passed right through.
    EXPECT_LT(ball.transform().position().y, -1);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down));  // queries still see both
}

TEST_F(ContactTest, LayerMatrixStopsCollisionsBetweenLayers) {
    auto& floor = Box({0, 0, 0}, {10, 1, 10}, "Floor");
    floor.gameObject().SetLayer(9);
    auto& ball = Sphere({0, 2, 0}, 0.5f, "Ball");
    ball.gameObject().SetLayer(10);
    WithBody(ball);
    Physics::IgnoreLayerCollision(9, 10);
    // The matrix is symmetric, so the reversed query gives the same answer.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    Step(50);
    EXPECT_LT(ball.transform().position().y, -1);
    Physics::IgnoreLayerCollision(9, 10, false);
    ball.transform().SetPosition({0, 2, 0});
    // The ball has been falling for a second; without this reset it would come back to the floor
    // at that speed.
    ball.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
    Step(100);
    // The floor's top at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
}

TEST_F(ContactTest, BouncyMaterialBouncesAndTheDefaultDoesNot) {
    for (float bounciness : {0.0f, 0.8f}) {
        auto& floor = Box({0, -0.5f, 0}, {10, 1, 10}, "Floor");
        auto& grenade = Sphere({0, 3, 0}, 0.1f, "Grenade");
        PhysicMaterial material;
        material.bounciness = bounciness;
        // Maximum takes the larger of the two values, so the floor's own material cannot damp the
        // 0.8 case.
        material.bounceCombine = PhysicMaterialCombine::Maximum;
        grenade.SetMaterial(material);
        WithBody(grenade);
        float highestAfterImpact = 0;
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Step();
            const float y = grenade.transform().position().y;
            // Heights count only once the ball has come near the floor, or the 3 m start would be
            // the highest. At rest its centre is at 0.1.
            landed = landed || y < 0.2f;
            if (landed) highestAfterImpact = std::max(highestAfterImpact, y);
        }
        if (bounciness > 0) {
            // A drop of 2.9 m at 0.8 rebounds to about 2.9 * 0.64 = 1.86 m, so 1 m leaves room for
            // losses.
            EXPECT_GT(highestAfterImpact, 1.0f);
        } else {
            EXPECT_LT(highestAfterImpact, 0.25f);
        }
        Destroy(&floor.gameObject());
        Destroy(&grenade.gameObject());
        // Runs a step with both objects destroyed before the next round builds its own pair in the
        // same place.
        Step();
    }
}

}  // namespace eng::test
