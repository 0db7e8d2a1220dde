#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/world/PortalMesh.h"
#include "game/world/PortalOptimization.h"
#include "game/world/PortalPhysicsAffector.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"
#include "game/world/SimpleTransient.h"

using namespace eng;
using namespace Orvan::Kel::Portal;

namespace {

constexpr float STEP = 0.02f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.02f) {
    EXPECT_LT((actual - expected).magnitude(), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

// A traveller whose crossing point and facing the test sets, remembering where it was sent.
class Probe : public Component, public IPortalTransient {
public:
    Vector3 at;
    bool threshold = false;
    int sent = 0;
    Vector3 sentTo;
    void Teleport(Vector3 position, Quaternion, Transform&, Transform&) override { ++sent, sentTo = position; }
    bool UseThreshold() const override { return threshold; }
    Vector3 Position() const override { return at; }
};

// Two free-standing gates, open: A at the origin crossed along +z, B ten metres off crossed
// along +x; each a 2 x 2 m surface with a trigger a metre deep around it.
struct PortalTransitTest : ::testing::Test {
    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    PortalTransition& a = Gate({0, 1, 0}, 0);
    PortalTransition& b = Gate({10, 1, 0}, 90);

    PortalTransitTest() {
        a.exit = &b;
        b.exit = &a;
        a.OpenPortal();
        b.OpenPortal();
    }
    static PortalTransition& Gate(Vector3 at, float yaw) {
        GameObject& root = GameObject::Create("Gate");
        root.transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        auto& trigger = root.AddComponent<BoxCollider>();
        trigger.SetSize({2, 2, 2});
        trigger.SetIsTrigger(true);
        auto& transition = root.AddComponent<PortalTransition>();
        transition.entryPlane = &root.transform();
        transition.planeSize = {2, 2};
        return transition;
    }
    Probe& Watched(Vector3 at, bool threshold, Quaternion facing = Quaternion::identity) {
        GameObject& object = GameObject::Create("Probe");
        object.transform().SetRotation(facing);
        auto& probe = object.AddComponent<Probe>();
        probe.at = at;
        probe.threshold = threshold;
        a.transients.push_back({&object.transform(), &probe, &probe});
        return probe;
    }
    Rigidbody& Crate(Vector3 at, Vector3 velocity, Vector3 centreOfMass = {}) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition(at);
        crate.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
        auto& body = crate.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        if (centreOfMass != Vector3{}) body.SetCenterOfMass(centreOfMass);
        crate.AddComponent<SimpleTransient>().rigidBody = true;
        return body;
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
};

}  // namespace

TEST_F(PortalTransitTest, ABodyCrossesOnceOverTheSurfaceAndPastTheThreshold) {
    const struct {
        Vector3 at;
        bool threshold;
        bool crosses;
    } cases[] = {
        {{0, 1.1f, 0.1f}, false, true},
        {{0, 1.1f, -0.1f}, false, false},   // not yet through
        {{0, 1.1f, 0.2f}, true, false},     // facing straight through: 0.3 m needed
        {{0, 1.1f, 0.35f}, true, true},
        {{1.2f, 1.1f, 0.5f}, false, false}, // past the plane, beside the rectangle
        {{0, 2.05f, 0.5f}, false, false},
    };
    for (const auto& c : cases) {
        Probe& probe = Watched(c.at, c.threshold);
        engine.Frame(STEP);
        EXPECT_EQ(probe.sent, c.crosses ? 1 : 0) << c.at.x << " " << c.at.y << " " << c.at.z;
        a.transients.clear();
    }
    // Mirrored through the exit: 0.1 m past A comes out 0.1 m before B, on its near side.
    Probe& probe = Watched({0.3f, 1.1f, 0.1f}, false);
    engine.Frame(STEP);
    ExpectNear(probe.sentTo, {10 - 0.1f, 1.1f, 0.3f});
}

TEST_F(PortalTransitTest, ARigidBodyLeavesTheExitStraightOutAtItsSpeed) {
    Rigidbody& crate = Crate({0, 1, -1.5f}, {0, 0, 3});
    Run(1);
    EXPECT_LT(crate.transform().position().x, 10) << "out of B's near side";
    EXPECT_NEAR(crate.velocity().x, -3, 0.05f);
    EXPECT_NEAR(crate.velocity().z, 0, 0.05f);
    ExpectNear(crate.transform().forward(), {-1, 0, 0}, 1e-3f);
}

// A standing portal is crossed from behind too: a body that comes up to its back is not thrown
// through on reaching the trigger, but once it passes the surface, out of the partner's back.
TEST_F(PortalTransitTest, ABodyFromBehindCrossesWhenItPassesTheSurfaceOutOfThePartnersBack) {
    Rigidbody& crate = Crate({0, 1, 1.5f}, {0, 0, -3});
    Run(0.3f);
    EXPECT_LT(crate.transform().position().x, 5) << "inside A's trigger, still behind its surface";
    Run(0.5f);
    EXPECT_GT(crate.transform().position().x, 10) << "out of B's back";
    EXPECT_NEAR(crate.velocity().x, 3, 0.05f) << "and on its way, not sent back";
}

// A body whose crossing point is off its pivot still lands with that point on the mirrored spot,
// and its spin turns with it.
TEST_F(PortalTransitTest, TheCrossingPointLandsOnTargetAndTheSpinTurnsWithTheBody) {
    Rigidbody& crate = Crate({0, 1, -0.75f}, {0, 0, 3}, {0.3f, 0, 0});
    crate.GetComponent<SimpleTransient>()->teleportOriginType = TeleportOriginType::RigibodyCenterOfMass;
    crate.SetAngularVelocity({0, 0, 2});  // rolling about the way it goes
    float crossedAt = -1;
    for (int i = 0; i < 30 && crossedAt < 0; ++i) {
        const float z = crate.worldCenterOfMass().z;
        engine.Frame(STEP);
        if (crate.transform().position().x > 5) crossedAt = z + 3 * STEP;  // how far past A it was
    }
    ASSERT_GT(crossedAt, 0) << "it crossed";
    // 0.3 m to the right of A's middle comes out 0.3 m to the right of B's, as seen from B's far
    // side; read a step later, once the body has taken up its new pose.
    engine.Frame(STEP);
    const Vector3 com = crate.worldCenterOfMass();
    EXPECT_NEAR(com.y, 1, 0.02f);
    EXPECT_NEAR(com.z, 0.3f, 0.02f) << "the centre lands where it was mirrored to";
    EXPECT_NEAR(com.x, 10 - crossedAt - 3 * STEP, 0.02f);
    ExpectNear(crate.angularVelocity(), {-2, 0, 0}, 0.1f);
}

TEST_F(PortalTransitTest, ABodySwitchedOffInsideIsForgotten) {
    Rigidbody& crate = Crate({0, 1, -0.6f}, {});
    Run(0.1f);
    ASSERT_EQ(a.transients.size(), 1u);
    crate.gameObject().SetActive(false);  // pooled: no exit is raised
    Run(0.1f);
    EXPECT_TRUE(a.transients.empty());
    Probe& probe = Watched({0, 1.1f, 0.1f}, false);
    Destroy(&probe.gameObject());
    Run(0.1f);
    EXPECT_TRUE(a.transients.empty());
}

TEST_F(PortalTransitTest, OpeningPushesNearBodiesAwayAndClosingPullsThemIn) {
    auto& affector = a.gameObject().AddComponent<PortalPhysicsAffector>();
    affector.portalTransition = &a;
    affector.radius = 4;
    affector.force = 500;
    Rigidbody& crate = Crate({0, 1, -2}, {});
    crate.SetMass(2);
    crate.GetComponent<SimpleTransient>()->SetEnabled(false);
    engine.Frame(STEP);
    a.ClosePortal();
    engine.Frame(STEP);
    // Half the radius away the linear curve gives a half: 250 N for one step on 2 kg.
    EXPECT_NEAR(crate.velocity().z, 250 * STEP / 2, 0.05f) << "pulled towards the portal";
    crate.SetVelocity({});
    a.OpenPortal();
    engine.Frame(STEP);
    EXPECT_LT(crate.velocity().z, -1) << "pushed away";
}

// The view camera stands to B as the player's camera stands to A, and B's surface is its near
// plane; a moved view turns to its new surface, and its visibility sphere goes with it.
TEST_F(PortalTransitTest, TheViewFollowsThePlayerAndAMovedViewTurnsToItsSurface) {
    engine.AddSystem<RenderSystem>(RenderOptions{true});
    GameObject& eye = GameObject::Create("Eye");
    eye.transform().SetPositionAndRotation({0.5f, 1.5f, -3}, Quaternion::Euler(0, 10, 0));
    auto& player = eye.AddComponent<Camera>();
    GameObject& viewObject = GameObject::Create("View");
    viewObject.SetActive(false);
    viewObject.transform().SetParent(&b.transform());
    auto& viewCamera = viewObject.AddComponent<Camera>();
    GameObject& holder = GameObject::Create("Portal View");
    holder.SetActive(false);
    auto& view = holder.AddComponent<PortalView>();
    view.playerCamera = &player;
    view.portalViewCamera = &viewCamera;
    view.portalRoot1 = &a.transform();
    view.portalRoot2 = &b.transform();
    view.portalTransition = &a;
    view.portalViewResolution = PortalViewResolution::Low;
    auto& surface = CreatePrimitive(PrimitiveType::Quad, Color::white, "Surface", &holder.transform());
    surface.gameObject().AddComponent<PortalMesh>().view = &view;
    auto& culling = holder.AddComponent<PortalOptimization>();
    culling.portalView = &view;
    culling.portalTransition = &a;
    culling.cullCamera = &player;
    holder.SetActive(true);
    viewObject.SetActive(true);
    engine.Frame(STEP);

    ASSERT_NE(view.RenderTexture(), nullptr);
    EXPECT_EQ(view.RenderTexture()->width(), 256);
    EXPECT_EQ(surface.materials()[0]->mainTexture(), view.RenderTexture()) << "the surface shows the view";
    ExpectNear(viewCamera.transform().position(), b.transform().TransformPoint(a.transform().InverseTransformPoint(eye.transform().position())));
    ExpectNear(viewCamera.transform().forward(), b.transform().rotation() * (eye.transform().rotation() * Vector3::forward), 1e-3f);
    EXPECT_TRUE(viewCamera.hasObliqueNearPlane());

    // The view stands where the player sees it: rendered; moved out of sight, it stops.
    EXPECT_TRUE(viewObject.activeSelf());
    RaycastHit hit;
    hit.point = {0, 1, -40};
    hit.normal = {1, 0, 0};
    view.MovePortal(hit);
    ExpectNear(holder.transform().forward(), {1, 0, 0}, 1e-3f);
    ExpectNear(view.portalNormal, {1, 0, 0}, 1e-3f);
    engine.Frame(STEP);
    engine.Frame(STEP);
    EXPECT_FALSE(viewObject.activeSelf()) << "behind the player camera it is not rendered";
    EXPECT_FALSE(culling.isVisible);
}
