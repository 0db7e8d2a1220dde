#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "game/player/CameraController.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"
#include "tests/game/vehicles/VehicleMapFixture.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Orvan::Kel::Portal::PortalTransition;
using Orvan::Kel::Portal::PortalView;

namespace {

// The vehicles that fit through the shipped gates, driven at Gate B of "Map Playground" with
// the keys: they come out of Gate A, a quarter turn away.
struct PortalDriveTest : VehicleMapFixture {
    // Poses the cameras each frame, as the running game does before it draws.
    RenderSystem& render = engine.AddSystem<RenderSystem>(RenderOptions{.headless = true});
};

PortalTransition& Gate(const char* name) {
    std::vector<PortalView*> views;
    FindObjectsOfType(views);
    for (PortalView* view : views)
        if (view->gameObject().name == name) return *view->portalTransition;
    ADD_FAILURE() << "no " << name;
    return *views.front()->portalTransition;
}

// Where the driver sees from, as drawn.
Vector3 View() { return CameraController::instance->cameraWorld->transform().position(); }

// Driven in straight at its speed, a vehicle comes out once, at its speed, its heading and motion
// turned by the pair, the driver's view trailing it through; the driver gets out beside it.
TEST_P(PortalDriveTest, AVehicleDrivenThroughAGateComesOutOfItsPartnerOnceAtItsSpeed) {
    const PortalTransition& entry = Gate("Gate B");
    const PortalTransition& exit = Gate("Gate A");
    const Transform& in = *entry.entryPlane;
    const Transform& out = *exit.entryPlane;
    const Quaternion turn = Quaternion::AngleAxis(180, out.up()) * out.rotation() * Quaternion::Inverse(in.rotation());
    for (const char* name : {"Car", "Motorbike"}) {
        SCOPED_TRACE(name);
        Interactable* vehicle = Vehicle(name);
        ASSERT_NE(vehicle, nullptr);
        Transform& t = vehicle->transform();
        Rigidbody& body = *vehicle->GetComponent<Rigidbody>();
        const Vector3 start = entry.transform().position() + entry.transform().forward() * 16 + Vector3{0, 0.1f, 0};
        t.SetPositionAndRotation(start, Quaternion::LookRotation(-entry.transform().forward()));
        body.SetVelocity({});
        body.SetAngularVelocity({});
        Frames(30);
        Enter(*vehicle, name);
        Key(KeyCode::W, true);

        // The driver's view trails the vehicle: it goes through the pair where it is itself,
        // after the vehicle and as seamlessly.
        int crossings = 0, viewCrossings = 0;
        Vector3 lastAt = body.worldCenterOfMass(), lastVelocity = body.velocity(), lastForward = t.forward();
        Vector3 lastView = View();
        for (int frame = 0; frame < 300 && viewCrossings == 0; ++frame) {
            Frames(1);
            const Vector3 at = body.worldCenterOfMass(), velocity = body.velocity(), view = View();
            if (Vector3::Distance(at, lastAt) > 5) {
                ++crossings;
                EXPECT_GT(lastVelocity.magnitude(), 5) << "driven in at speed";
                EXPECT_NEAR(velocity.magnitude(), lastVelocity.magnitude(), 0.02f * lastVelocity.magnitude()) << "speed kept";
                EXPECT_LT(Vector3::Angle(t.forward(), turn * lastForward), 3) << "heading turned by the pair";
                EXPECT_LT(Vector3::Angle(velocity, turn * lastVelocity), 3) << "motion turned by the pair";
                EXPECT_LT(Vector3::Distance(at, out.position()), 3) << "out of Gate A";
            }
            if (Vector3::Distance(view, lastView) > 5) {
                ++viewCrossings;
                EXPECT_LT(std::abs(in.InverseTransformPoint(lastView).z), 1) << "the view goes through where it meets the surface";
                Vector3 seen = lastView;
                Quaternion ignored;
                PortalTransition::CalculateTransformation(in, out, seen, ignored);
                EXPECT_LT(Vector3::Distance(seen, view), 1.5f) << "the view goes on through the pair";
            }
            lastAt = at, lastVelocity = velocity, lastForward = t.forward(), lastView = view;
        }
        EXPECT_EQ(crossings, 1);
        EXPECT_EQ(viewCrossings, 1);
        Key(KeyCode::W, false);
        Key(KeyCode::S, true);
        for (int frame = 0; frame < 100; ++frame) {
            Frames(1);
            EXPECT_LT(Vector3::Distance(body.worldCenterOfMass(), lastAt), 5) << "not back through";
            lastAt = body.worldCenterOfMass();
        }
        Key(KeyCode::S, false);
        Leave();
        EXPECT_LT(Vector3::Distance(player().transform().position(), t.position()), 5) << "the driver gets out where it stopped";
        t.gameObject().SetActive(false);
        Frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Playground, PortalDriveTest, ::testing::Values("Map Playground"));

}  // namespace
