/*
 * Steps particle systems without a window and checks their counts, their motion and the quads they
 * hand to a camera. Each test takes an inactive system from Make, sets its bursts, rate and shape,
 * and then activates the object or calls Play. Only after that does Step or StepSeconds move time,
 * so each expected count follows from burst times, rate and lifetime.
 */
#include "HeadlessFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;
using namespace eng::test;

namespace {

class Particles : public HeadlessRender {
protected:
    // A system of constant lifetime and no rate, ready for each test to set up.
    ParticleSystem& Make(bool playOnAwake = true) {
        GameObject& object = GameObject::Create("Particles");
        // The object is switched off before the component is added, so playOnAwake and whatever a
        // test sets afterwards are in place when SetActive(true) starts the system.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.main.playOnAwake = playOnAwake;
        system.main.startLifetime = 1.0f;
        system.main.duration = 2.0f;
        system.emission.rateOverTime = 0.0f;
        return system;
    }
};

} // namespace

TEST_F(Particles, BurstsEmitOnTimeAndDieAfterTheirLifetime) {
    ParticleSystem& system = Make();
    system.main.looping = false;
    // The second burst emits 5 particles three times, 0.1 s apart: at 0.5, 0.6 and 0.7 s. That
    // makes 30 + 3 * 5 = 45 before the first 30 die at 1 s.
    system.emission.bursts = {{0.0f, 30}, {0.5f, 5, 3, 0.1f}};
    system.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(system.particleCount(), 30);
    StepSeconds(0.5f); // t = 0.52: the first repeat of the second burst is out
    EXPECT_EQ(system.particleCount(), 35);
    StepSeconds(0.2f); // t = 0.72: all three repeats
    EXPECT_EQ(system.particleCount(), 45);
    StepSeconds(0.4f); // t = 1.12: the first burst has died
    EXPECT_EQ(system.particleCount(), 15);
    EXPECT_TRUE(system.isPlaying());
    StepSeconds(1.0f); // past the 2 s duration; the last particles died at 1.7 s
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, RateSettlesAtRateTimesLifetime) {
    ParticleSystem& system = Make();
    system.emission.rateOverTime = 50.0f;
    system.gameObject().SetActive(true);
    StepSeconds(0.5f);
    // 50 per second over 0.5 s gives 25, and none has reached its one-second life yet.
    EXPECT_EQ(system.particleCount(), 25);
    StepSeconds(3.0f); // looping over several cycles
    EXPECT_NEAR(system.particleCount(), 50, 1);
    system.main.maxParticles = 10;
    // The new limit is below the number alive, so the system is emptied first. A second at rate 50
    // would bring back about 50; the limit holds it at 10.
    system.Clear();
    StepSeconds(1.0f);
    EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(Particles, StopLetsParticlesPlayOutAndPlayOnAwakeCanBeOff) {
    ParticleSystem& idle = Make(false);
    idle.emission.bursts = {{0.0f, 10}};
    idle.gameObject().SetActive(true);
    Step(5);
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_EQ(idle.particleCount(), 0);

    idle.Play();
    Step();
    EXPECT_EQ(idle.particleCount(), 10);
    idle.Stop();
    EXPECT_TRUE(idle.isPlaying()); // until the last one dies
    EXPECT_FALSE(idle.isEmitting());
    StepSeconds(1.1f);
    EXPECT_FALSE(idle.isPlaying());

    idle.Play();
    Step();
    // Passing true also removes the living particles, so playing ends at once instead of when the
    // last one dies.
    idle.Stop(true);
    EXPECT_EQ(idle.particleCount(), 0);
    EXPECT_FALSE(idle.isPlaying());
}

TEST_F(Particles, GravityAndScaleShapeTheMotion) {
    ParticleSystem& system = Make();
    system.main.simulationSpace = ParticleSimulationSpace::World;
    system.main.startSpeed = 0.0f;
    system.main.startSize = 0.5f;
    system.main.gravityModifier = 1.0f;
    system.main.startLifetime = 5.0f;
    system.shape.shape = ParticleShape::Point;
    system.emission.bursts = {{0.0f, 1}};
    system.transform().SetLocalScale({2, 2, 2});
    system.gameObject().SetActive(true);
    Step();
    ASSERT_EQ(system.particleCount(), 1);
    // The start size of 0.5 is multiplied by the object's scale of 2.
    EXPECT_FLOAT_EQ(system.particles()[0].size, 1.0f);
    StepSeconds(1.0f);
    // Semi-implicit Euler at 0.02 s lands close to g t^2 / 2.
    EXPECT_NEAR(system.particles()[0].position.y, -4.905f, 0.15f);
}

TEST_F(Particles, OverTheirLifeParticlesBlendToTheEndColourAndSize) {
    ParticleSystem& system = Make();
    system.main.looping = false;
    system.main.startSpeed = 0.0f;
    system.main.startSize = 1.0f;
    system.main.startColor = Color::red;
    system.shape.shape = ParticleShape::Point;
    system.emission.bursts = {{0.0f, 1}};
    system.overLifetime = {true, Color{0, 0, 1, 0}, 3.0f};
    system.gameObject().SetActive(true);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -5});
    StepSeconds(0.5f);  // half its one-second life
    std::vector<DrawItem> draws;
    system.CollectDraws(camera, draws);
    ASSERT_EQ(draws.size(), 1u);
    const Mesh& quad = *draws[0].mesh;
    const Color mid = quad.colors()[0];
    // Halfway from red (1, 0, 0, 1) to (0, 0, 1, 0) is (0.5, 0, 0.5, 0.5).
    EXPECT_NEAR(mid.r, 0.5f, 0.03f);
    EXPECT_NEAR(mid.b, 0.5f, 0.03f);
    EXPECT_NEAR(mid.a, 0.5f, 0.03f);
    // Vertices 0 and 2 are opposite corners. The size has grown halfway from 1 to 3, so the side
    // is 2 and the diagonal about 2.83.
    EXPECT_NEAR((quad.vertices()[2] - quad.vertices()[0]).magnitude(), 2.0f * std::sqrt(2.0f), 0.1f) << "twice as wide";
}
