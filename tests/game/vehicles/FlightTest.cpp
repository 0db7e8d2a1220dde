#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/core/Core.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/AssetDatabase.h"
#include "game/catalogue/CatalogueKinds.h"
#include "game/core/BatchUpdateController.h"
#include "game/player/CameraLookInf.h"
#include "game/player/PlayerInput.h"
#include "game/vehicles/HelicopterController.h"
#include "game/vehicles/InteractorHelicopter.h"
#include "game/vehicles/InteractorJetFighter.h"
#include "game/vehicles/JetFighterController.h"

using namespace eng;
using namespace Orvan::Kel::FPS;

namespace {

// The shipped helicopter and jet on a flat 2 km ground with walls where a test puts them, flown
// from the input record as the controls write it, one 0.02 s physics step a frame.
struct FlightTest : ::testing::Test {
    static constexpr float STEP = 0.02f;

    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    PlayerInput* input = nullptr;

    void SetUp() override {
        GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        Block("Ground", {0, -0.5f, 0}, {2000, 1, 2000});
        input = &GameObject::Create("Input").AddComponent<PlayerInput>();
        input->rememberMode = false;
        RegisterCatalogueKinds();
        AssetDatabase::Shared().LoadDirectory(KEL_DATA_DIR "/vehicles");
        RegisterVehicleTemplates();
    }

    GameObject& Place(const char* name, Vector3 at, float yaw = 0) {
        GameObject& vehicle = Template::Find(name)->Instantiate(at, Quaternion::Euler(0, yaw, 0));
        Run(0.5f);  // settle
        return vehicle;
    }
    void Block(const char* name, Vector3 position, Vector3 size) {
        GameObject& block = GameObject::Create(name);
        block.transform().SetPosition(position);
        block.AddComponent<BoxCollider>().SetSize(size);
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    void Hold(Vector2 move, bool jump, Vector2 look = {}) {
        input->inputData.axisMove = move;
        input->inputData.jump = jump;
        input->inputData.axisLook = look;
    }
};

float Tilt(const Transform& t) { return Vector3::Angle(t.up(), Vector3::up); }

struct HelicopterTest : FlightTest {
    GameObject* root = nullptr;
    HelicopterController* helicopter = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        FlightTest::SetUp();
        root = &Place("Helicopter", {0, 0.05f, 0});
        helicopter = root->GetComponent<HelicopterController>();
        body = root->GetComponent<Rigidbody>();
        root->GetComponent<InteractorHelicopter>()->Interact(nullptr);
    }
    Transform& t() { return root->transform(); }
    // Up to `height` and level, the stick centred.
    void Hover(float height) {
        Hold({}, true);
        while (t().position().y < height) Run(STEP);
        Hold({}, false);
        Run(0.3f);
    }
    // What a player does to hold a hover: the throttle on below the mark and off above it, and
    // the stick against whatever tilt and drift there is.
    void Pilot(float height, float seconds) {
        for (float time = 0; time < seconds; time += STEP) {
            const Vector3 up = t().up(), v = body->velocity();
            const Vector3 forward = t().forward(), right = t().right();
            const float lean = Vector3::Dot(up, forward), side = Vector3::Dot(up, right);
            const float drift = Vector3::Dot(v, forward), slide = Vector3::Dot(v, right);
            const float stick = Mathf::Clamp(-4 * lean - 0.2f * drift, -1.0f, 1.0f);
            const float sideways = Mathf::Clamp(-4 * side - 0.2f * slide, -1.0f, 1.0f);
            Hold({sideways, stick}, t().position().y + 0.3f * v.y < height);
            Run(STEP);
        }
    }
};

TEST_F(HelicopterTest, LiftsStraightUpWithThrottleAndFallsWithout) {
    const Vector3 start = t().position();
    Hold({}, true);
    Run(0.1f);
    // Each step adds speed / mass along up, gravity takes its share.
    const float climb = body->velocity().y;
    Run(0.02f);
    EXPECT_NEAR(body->velocity().y - climb, helicopter->speed / body->mass() - 9.81f * STEP, 0.03f);
    Run(3);
    EXPECT_GT(t().position().y, start.y + 6);
    EXPECT_LT(Vector2(t().position().x - start.x, t().position().z - start.z).magnitude(), 0.1f) << "straight up";
    EXPECT_LT(Tilt(t()), 1);
    const float top = t().position().y;
    Hold({}, false);
    Run(0.5f);
    EXPECT_LT(body->velocity().y, 0);
    Run(6);
    EXPECT_LT(t().position().y, 0.2f) << "down again: nothing holds it up";
    EXPECT_GT(top, 6);
}

// Stick forward dips the nose, stick right banks right, a drag right turns right; each from a
// level hover, with the stick centred again after a moment.
TEST_F(HelicopterTest, TheStickPitchesAndRollsAndTheLookDragYaws) {
    struct Case {
        const char* what;
        Vector2 move, look;
    };
    for (const Case& c : {Case{"pitch", {0, 1}, {}}, Case{"roll", {1, 0}, {}}, Case{"yaw", {}, {5, 0}}}) {
        SCOPED_TRACE(c.what);
        Hover(12);
        const Quaternion before = t().rotation();
        const Vector3 forward = t().forward(), right = t().right();
        Hold(c.move, false, c.look);
        Run(0.5f);
        const Quaternion turned = Quaternion::Inverse(before) * t().rotation();
        const Vector3 euler = turned.eulerAngles();
        const float pitch = Mathf::DeltaAngle(0, euler.x), yaw = Mathf::DeltaAngle(0, euler.y), roll = Mathf::DeltaAngle(0, euler.z);
        if (c.move.y > 0) {
            EXPECT_GT(pitch, 3);
            EXPECT_LT(Vector3::Dot(t().forward(), Vector3::up), Vector3::Dot(forward, Vector3::up)) << "nose down";
        } else if (c.move.x > 0) {
            EXPECT_LT(roll, -3);
            EXPECT_LT(Vector3::Dot(t().right(), Vector3::up), Vector3::Dot(right, Vector3::up)) << "right side down";
        } else {
            EXPECT_GT(yaw, 3);
            EXPECT_LT(Tilt(t()), 1) << "a yaw leaves it level";
        }
        // Level again for the next case.
        Hold({}, false);
        Run(0.1f);
        t().SetPositionAndRotation({0, 0.05f, 0}, Quaternion::Euler(0, 0, 0));
        body->SetVelocity({});
        body->SetAngularVelocity({});
        Run(0.5f);
    }
}

// Its body, not an assist, is what makes it flyable: letting go of the stick stops a turn at
// once and the tilt stays, and a player working throttle and stick holds a hover.
TEST_F(HelicopterTest, ATunedBodyStopsATurnWhenTheStickIsCentredAndHoldsAHoverByTheStick) {
    Hover(15);
    Hold({0.8f, 0.6f}, false);
    Run(0.6f);
    const float turning = body->angularVelocity().magnitude();
    EXPECT_GT(turning, 0.2f);
    Hold({}, false);
    Run(0.4f);
    EXPECT_LT(body->angularVelocity().magnitude(), turning * 0.2f) << "the turn stops within a beat";
    const float tilt = Tilt(t());
    EXPECT_GT(tilt, 5) << "and the tilt it got stays until the stick counters it";

    Pilot(15, 3);
    Pilot(15, 8);
    EXPECT_NEAR(t().position().y, 15, 1.5f);
    EXPECT_LT(Tilt(t()), 4);
    const Vector3 v = body->velocity();
    EXPECT_LT(Vector2(v.x, v.z).magnitude(), 1.5f) << "and stays over one spot";
}

TEST_F(HelicopterTest, UncontrolledItIgnoresInputAndLeftTiltedItKeepsTurningAndFalls) {
    Hover(15);
    Hold({1, 0}, false);
    Run(0.3f);
    const Vector3 spin = body->angularVelocity();
    root->GetComponent<InteractorHelicopter>()->CancelInteract(nullptr);
    EXPECT_FALSE(helicopter->canControl);
    EXPECT_LT((body->angularVelocity() - spin).magnitude(), 1e-4f) << "getting out keeps its angular velocity";

    const Quaternion rotor = helicopter->mainTrans->localRotation();
    Hold({0, 1}, true, {5, 0});  // nobody is flying: none of it is read
    Run(0.2f);
    EXPECT_LT(body->velocity().y, -1) << "no lift: it falls";
    Run(5);
    EXPECT_LT(t().position().y, 2.5f);
    EXPECT_EQ(helicopter->mainTrans->localRotation(), rotor) << "the rotor stops with the controls";
}

struct JetTest : FlightTest {
    GameObject* root = nullptr;
    JetFighterController* jet = nullptr;
    InteractorJetFighter* interactor = nullptr;
    CameraLookFly* look = nullptr;
    Rigidbody* body = nullptr;

    void SetUp() override {
        FlightTest::SetUp();
        root = &Place("JetFighter", {0, 0.05f, 0});
        jet = root->GetComponent<JetFighterController>();
        interactor = root->GetComponent<InteractorJetFighter>();
        look = root->GetComponent<CameraLookFly>();
        body = root->GetComponent<Rigidbody>();
    }
    // What the camera controller does for the current look, a frame at a time.
    void Steer(Vector2 perFrame, float seconds) {
        for (float time = 0; time < seconds; time += STEP) {
            input->inputData.axisLook = perFrame;
            engine.Frame(STEP);
            look->UpdateCamLook();
        }
        input->inputData.axisLook = {};
    }
    // Measured after a step, so less what the gear's slide on the ground took in that step.
    float GroundSpeed() const { return Vector2(body->velocity().x, body->velocity().z).magnitude(); }
    static constexpr float SLIDE = 0.15f;
};

TEST_F(JetTest, TheFirstFlightRampsUpItsSpeedWhichLaterFlightsStartAt) {
    interactor->Interact(nullptr);
    Hold({}, false);
    Run(1);
    EXPECT_FLOAT_EQ(jet->pitch, 0.5f) << "the first frame without thrust puts the throttle at half";
    const float expected = 0.5f * jet->accelerations * jet->time_ * jet->time_;
    EXPECT_NEAR(GroundSpeed(), 0.5f * expected * STEP, SLIDE);
    Run(9);
    EXPECT_NEAR(GroundSpeed(), 0.5f * jet->speed * STEP, SLIDE) << "the ramp stops at speed";

    Hold({}, true);
    Run(0.3f);
    EXPECT_NEAR(jet->pitch, 0.8f, 0.03f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(jet->pitch, 1) << "full throttle half a second after thrust";
    EXPECT_NEAR(GroundSpeed(), jet->speed * STEP, SLIDE);
    EXPECT_NEAR(GroundSpeed() * 3.6f, 180, 1);

    interactor->CancelInteract(nullptr);
    body->SetVelocity({0, 0, 5});
    Run(0.2f);
    EXPECT_LT(body->velocity().magnitude(), 5.1f) << "free, its velocity is the physics' own";
    interactor->Interact(nullptr);
    Run(0.04f);
    EXPECT_NEAR(GroundSpeed(), jet->pitch * jet->speed * STEP, SLIDE) << "a second flight starts at speed";
}

// The look steers it. With the flying look's usual 35 degree yaw limit it could never turn
// round; its heading is free, and only the bank keeps to the limit.
TEST_F(JetTest, ClimbsAndTurnsAllTheWayRoundWhereTheLookPointsIt) {
    interactor->Interact(nullptr);
    Hold({}, true);
    Run(6);
    Steer({0, 2}, 0.5f);  // a drag up
    Steer({}, 3);
    EXPECT_GT(root->transform().position().y, 20) << "it climbs";
    EXPECT_GT(body->velocity().y, 5);
    Steer({0, -2}, 0.5f);
    Steer({}, 1);
    EXPECT_NEAR(body->velocity().y, 0, 2) << "and levels off";

    Steer({2, 0}, 4);  // 200 degrees to the right
    Steer({}, 1);
    const float heading = root->transform().eulerAngles().y;
    EXPECT_NEAR(Mathf::DeltaAngle(heading, 200), 0, 3);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(Mathf::DeltaAngle(std::atan2(v.x, v.z) * Mathf::Rad2Deg, heading), 0, 3) << "it flies where it points";
    EXPECT_NEAR(Vector3::Angle(root->transform().up(), Vector3::up), 35, 1) << "banked against the turn, no further";
}

TEST(FlyingLook, TheHelicoptersViewYawsAndBanksWithinItsLimits) {
    Engine engine;
    GameObject& object = GameObject::Create("Look");
    Transform& pivot = GameObject::Create("Pivot", &object.transform()).transform();
    auto& input = GameObject::Create("Input").AddComponent<PlayerInput>();
    input.rememberMode = false;
    auto& look = object.AddComponent<CameraLookFly>();
    look.targetTrans = &pivot;
    engine.Frame(0.02f);
    for (int i = 0; i < 100; ++i) {
        input.inputData.axisLook = {2, 0};
        look.UpdateCamLook();
        engine.Frame(0.1f);  // slow frames: the view snaps to its target
    }
    const Vector3 euler = look.rotationCharacter.normalized().eulerAngles();
    // Yaw and bank are limited together on one rotation, so each reads a little under 35.
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.y), 34, 3) << "a turn right is held at the limit";
    EXPECT_NEAR(Mathf::DeltaAngle(0, euler.z), -34, 3) << "and banks the view the other way";
}

// At full speed a step covers a metre: a thin wall or the ground must still stop it.
TEST_F(JetTest, AtFullSpeedItStopsAtAWallAndAtTheGround) {
    Block("Wall", {0, 5, 120}, {40, 10, 0.3f});
    interactor->Interact(nullptr);
    Hold({}, true);
    Run(12);
    EXPECT_LT(root->transform().position().z, 120) << "it never passed the wall";
    EXPECT_GT(root->transform().position().z, 100);

    root->transform().SetPositionAndRotation({0, 30, 0}, Quaternion::identity);
    Run(1);
    Steer({0, -4}, 0.5f);  // a dive
    Steer({}, 3);
    EXPECT_GT(root->transform().position().y, -1) << "it never passed through the ground";
}

}  // namespace
