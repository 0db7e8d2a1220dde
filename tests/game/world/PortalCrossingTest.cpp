#include "tests/game/player/PlayerFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include <nlohmann/json.hpp>
#include "engine/core/Find.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/BotController.h"
#include "game/weapons/Projectile.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"

using namespace eng;
using namespace Orvan::Kel::FPS;
using Orvan::Kel::Portal::PortalTransition;
using Orvan::Kel::Portal::PortalView;

namespace {

// What a body does from frame to frame: where it is, how fast it goes, which way it faces.
struct Sample {
    Vector3 position, velocity, forward;
};

// The shipped see-through pair of "Map Playground", standing a quarter turn apart: bodies that
// go into Gate A come out of Gate B.
struct PortalCrossingTest : PlayerFixture {
    // Bots walk the map's navigation mesh, built from what physics holds, as in the game.
    NavSystem& nav = engine.AddSystem<NavSystem>(NavMeshSettings{}, [this](auto& vertices, auto& indices) {
        physics.GetStaticTriangles(vertices, indices, LayerMask::Everything());
    });
    GameObject* thrown = nullptr;  // what a case put into the world, taken away after it

    void SetUp() override {
        Load();
        a = &Gate("Gate A");
        b = &Gate("Gate B");
    }

    PortalTransition& Gate(const char* name) {
        std::vector<PortalView*> views;
        FindObjectsOfType(views);
        for (PortalView* view : views)
            if (view->gameObject().name == name) return *view->portalTransition;
        ADD_FAILURE() << "no " << name;
        return *views.front()->portalTransition;
    }
    PortalTransition* a = nullptr;
    PortalTransition* b = nullptr;
    Transform& Entry() { return *a->entryPlane; }
    Transform& Exit() { return *b->entryPlane; }

    // A point `before` metres in front of Gate A at `height`, and the way into it.
    Vector3 Before(float before, float height) {
        const Vector3 ground = a->transform().position();
        return ground + a->transform().forward() * before + Vector3{0, height, 0};
    }
    Vector3 Inward() { return -a->transform().forward(); }
    // Where a point in front of A is seen through it, behind B.
    Vector3 Through(Vector3 p) {
        Quaternion ignored;
        PortalTransition::CalculateTransformation(Entry(), Exit(), p, ignored);
        return p;
    }
    Quaternion Turn() { return Quaternion::AngleAxis(180, Exit().up()) * Exit().rotation() * Quaternion::Inverse(Entry().rotation()); }

    Transform& Spawned(const char* title, Vector3 at) {
        EXPECT_EQ(AutomationCommands::Run("spawn", {std::to_string(at.x), std::to_string(at.y), std::to_string(at.z), title}), "");
        Frames(1);
        std::vector<Rigidbody*> bodies;
        FindObjectsOfType(bodies);
        Rigidbody* nearest = nullptr;
        for (Rigidbody* body : bodies)
            if (body->gameObject().name.find(title) != std::string::npos &&
                (!nearest || Vector3::Distance(body->position(), at) < Vector3::Distance(nearest->position(), at)))
                nearest = body;
        EXPECT_NE(nearest, nullptr) << title;
        return nearest->transform();
    }
};

// One body's run: set up, then how to read it each frame.
struct Traveller {
    const char* what;
    std::function<std::function<Sample()>(PortalCrossingTest&)> start;
    float seconds;
};

Sample OfBody(const Rigidbody& body) { return {body.worldCenterOfMass(), body.velocity(), body.transform().forward()}; }

}  // namespace

// Each body, moving into Gate A as a player would have it: it comes out of Gate B once, at the
// place it went in as seen through the pair, at its speed, turned by the pair's quarter turn.
TEST_F(PortalCrossingTest, EveryKindOfBodyCrossesOnceAtItsSpeedTurnedByThePair) {
    const Traveller travellers[] = {
        {"player sprinting",
         [](PortalCrossingTest& t) {
             t.player().Look(Quaternion::LookRotation(t.Inward()));
             t.player().Teleport(t.Before(5, 0.1f));
             t.Frames(5);
             t.HoldStick({0, 80});
             return [&t] {
                 return Sample{t.player().camTrans->position(), t.movement().velocity, t.player().transform().forward()};
             };
         },
         2},
        {"player walking",
         [](PortalCrossingTest& t) {
             t.Key(KeyCode::Tab, true);  // keys and mouse: W walks, the stick always sprints
             t.Frames(1);
             t.Key(KeyCode::Tab, false);
             t.player().Look(Quaternion::LookRotation(t.Inward()));
             t.player().Teleport(t.Before(3, 0.1f));
             t.Frames(5);
             t.Key(KeyCode::W, true);
             return [&t] {
                 return Sample{t.player().camTrans->position(), t.movement().velocity, t.player().transform().forward()};
             };
         },
         2},
        {"a thrown crate",
         [](PortalCrossingTest& t) {
             Transform& crate = t.Spawned("Crate", t.Before(2.5f, 0));
             crate.SetPosition(t.Before(2.5f, 0.3f));
             Rigidbody& body = *crate.GetComponent<Rigidbody>();
             body.SetVelocity(t.Inward() * 6 + Vector3{0, 2.5f, 0});
             t.thrown = &crate.gameObject();
             return [&body] { return OfBody(body); };
         },
         1.5f},
        {"a grenade",
         [](PortalCrossingTest& t) {
             Projectile* grenade = Projectile::Fire(0, t.Before(3, 1.2f), t.Inward() * 9, nullptr);
             Rigidbody& body = *grenade->rb;
             t.thrown = &grenade->gameObject();
             return [&body] { return OfBody(body); };
         },
         1},
        {"a bot chasing through",
         [](PortalCrossingTest& t) {
             // The player waits beyond Gate B, far round on foot and a few steps through the pair.
             const Vector3 out = t.b->transform().position() + t.b->transform().forward() * 6;
             t.player().Teleport({out.x, 0.1f, out.z});
             t.player().isReady = true;
             Transform& zombie = t.Spawned("Zombie", t.Before(4, 0.1f));
             Rigidbody& body = *zombie.GetComponent<Rigidbody>();
             t.thrown = &zombie.gameObject();
             return [&body] { return OfBody(body); };
         },
         6},
    };
    for (const Traveller& traveller : travellers) {
        SCOPED_TRACE(traveller.what);
        const std::function<Sample()> read = traveller.start(*this);
        Sample last = read();
        int crossings = 0;
        for (int frame = 0; frame < static_cast<int>(traveller.seconds / DT); ++frame) {
            Frames(1);
            const Sample now = read();
            if (Vector3::Distance(now.position, last.position) > 5) {
                ++crossings;
                const float before = last.velocity.magnitude(), after = now.velocity.magnitude();
                EXPECT_NEAR(after, before, 0.02f * before) << "speed kept";
                // Seen through the pair it only went on by its own motion.
                const float step = (last.velocity.magnitude() + now.velocity.magnitude()) / 2 * DT;
                EXPECT_NEAR(Vector3::Distance(Through(last.position), now.position), step, 0.3f * step + 0.01f)
                    << "continuous through the plane";
                EXPECT_LT(Vector3::Angle(now.forward, Turn() * last.forward), 3) << "facing turned by the pair";
                EXPECT_LT(Vector3::Angle(now.velocity, Turn() * last.velocity), 3) << "moving turned by the pair";
            }
            last = now;
        }
        EXPECT_EQ(crossings, 1);
        EXPECT_LT(Vector3::Distance(last.position, b->transform().position()), 12) << "out of Gate B";
        Up(1);
        Key(KeyCode::W, false);
        if (thrown) thrown->SetActive(false);
        thrown = nullptr;
        Frames(2);
    }
}

// A body that comes to rest on the surface itself, half through, stays where it crossed to: it
// does not flicker between the two gates.
TEST_F(PortalCrossingTest, ABodyHeldAtThePlaneCrossesAtMostOnce) {
    const struct {
        const char* what;
        std::function<std::function<Vector3()>(PortalCrossingTest&)> start;
    } held[] = {
        {"a crate set down a centimetre through",
         [](PortalCrossingTest& t) {
             Rigidbody& body = *t.Spawned("Crate", t.Before(-0.01f, 0)).GetComponent<Rigidbody>();
             return [&body] { return body.worldCenterOfMass(); };
         }},
        {"the player easing to a stop with the eye at it",
         [](PortalCrossingTest& t) {
             t.player().Look(Quaternion::LookRotation(t.Inward()));
             t.player().Teleport(t.Before(2.2f, 0.1f));
             t.Frames(5);
             t.HoldStick({0, 80});
             auto eye = [&t] { return t.player().camTrans->position(); };
             while (Vector3::Dot(eye() - t.Entry().position(), t.Inward()) < -0.3f) t.Frames(1);
             t.Up(1);
             return eye;
         }},
    };
    for (const auto& c : held) {
        SCOPED_TRACE(c.what);
        const std::function<Vector3()> read = c.start(*this);
        Vector3 last = read();
        int crossings = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            const Vector3 now = read();
            if (Vector3::Distance(now, last) > 5) ++crossings;
            last = now;
        }
        EXPECT_LE(crossings, 1);
        EXPECT_LT(std::min(Vector3::Distance(last, Entry().position()), Vector3::Distance(last, Exit().position())), 1.5f)
            << "still at the surface, not thrown off it";
    }
}

// A gate moved as the portal gun moves a portal (its view, surface, trigger and crossing plane go
// together) is crossed at its new place.
TEST_F(PortalCrossingTest, AGateMovedAsTheGunMovesAPortalIsCrossedWhereItStands) {
    RaycastHit hit;
    hit.point = {0, 0, 20};
    hit.normal = {0, 0, -1};
    a->GetComponent<PortalView>()->MovePortal(hit);
    Frames(2);
    Transform& crate = Spawned("Crate", Before(2.5f, 0));
    crate.SetPosition(Before(2.5f, 0.3f));
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    body.SetVelocity(Inward() * 6 + Vector3{0, 2.5f, 0});
    for (int i = 0; i < 60 && Vector3::Distance(body.position(), b->transform().position()) > 3; ++i) Frames(1);
    EXPECT_LT(Vector3::Distance(body.position(), b->transform().position()), 3) << "out of Gate B";
    EXPECT_NEAR(Vector3::Dot(body.velocity(), b->transform().forward()), 6, 0.12f) << "straight out at its speed";
}

// The layout stands each gate upright on the ground, open, linked to the other and listed with
// the gun's pair; closing one pulls, opening it pushes, each time.
TEST_F(PortalCrossingTest, QueryPortalsListsTheGunsPairThenTheGatesAndOpeningAndClosingMoveWhatIsNear) {
    AutomationJson out;
    ASSERT_EQ(AutomationCommands::Query("portals", {}, out), "");
    const AutomationJson& list = out["portals"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]["name"], "Portal A");
    EXPECT_EQ(list[0]["seeThrough"], false);
    EXPECT_EQ(list[1]["partner"], "Portal A");
    EXPECT_EQ(list[2]["name"], "Gate A");
    EXPECT_EQ(list[2]["partner"], "Gate B");
    EXPECT_EQ(list[3]["partner"], "Gate A");
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(list[i]["seeThrough"], true);
        EXPECT_EQ(list[i]["open"], true);
        EXPECT_NEAR(list[i]["facing"][1].get<float>(), 0, 1e-4f) << "upright";
    }

    Transform& crate = Spawned("Crate", Before(2, 0));
    Rigidbody& body = *crate.GetComponent<Rigidbody>();
    Frames(30);
    for (int round = 0; round < 2; ++round) {
        body.SetVelocity({});
        ASSERT_EQ(AutomationCommands::Run("portal-close", {"Gate A"}), "");
        Frames(1);
        EXPECT_LT(Vector3::Dot(body.velocity(), a->transform().forward()), -0.1f) << "pulled in, round " << round;
        body.SetVelocity({});
        ASSERT_EQ(AutomationCommands::Run("portal-open", {"Gate A"}), "");
        Frames(1);
        EXPECT_GT(Vector3::Dot(body.velocity(), a->transform().forward()), 0.1f) << "pushed away, round " << round;
    }
    EXPECT_NE(AutomationCommands::Run("portal-open", {"Gate C"}), "");
}

// The portal gun's portal, shot onto a wall by a click, pushes a ball near it away; shot on to
// another spot, it pulls the ball in as it closes where it stood.
TEST_F(PortalCrossingTest, EachShotOfThePortalGunPushesWhereItOpensAndPullsWhereItCloses) {
    Key(KeyCode::Tab, true);  // keys and mouse: the left button fires, 5 takes the portal gun
    Frames(1);
    Key(KeyCode::Tab, false);
    Key(KeyCode::Alpha5, true);
    Frames(1);
    Key(KeyCode::Alpha5, false);
    Frames(60);
    Rigidbody& ball = *Spawned("Ball", {0, 0, 37.8f}).GetComponent<Rigidbody>();
    Frames(30);
    auto shootNorthWallFrom = [this](float x) {
        player().Look(Quaternion::identity);
        player().Teleport({x, 0.1f, 30});
        Frames(10);
        Push({InputEvent::Type::MouseButtonDown, 0});
        Frames(1);
        Push({InputEvent::Type::MouseButtonUp, 0});
    };
    shootNorthWallFrom(0);
    for (int i = 0; i < 5 && ball.velocity().z > -0.1f; ++i) Frames(1);
    EXPECT_LT(ball.velocity().z, -0.1f) << "pushed off the wall as the portal opened by it";
    ball.transform().SetPosition({0, 0, 37.8f});  // set down before the wall again, at rest
    ball.SetVelocity({});
    ball.SetAngularVelocity({});
    Frames(60);
    shootNorthWallFrom(5);
    for (int i = 0; i < 5 && ball.velocity().z < 0.1f; ++i) Frames(1);
    EXPECT_GT(ball.velocity().z, 0.1f) << "pulled to the wall as the portal closed there";
}
