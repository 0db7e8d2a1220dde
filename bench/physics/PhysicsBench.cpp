// Cost of a physics step with many bodies, of a character Move, and of ray and sphere queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace eng;

constexpr float STEP = 0.02f;
constexpr int BODIES = 1000;

// A 100 m plane with 50 scattered boxes.
void BuildLevel() {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < 50; ++i) {
        GameObject& box = GameObject::Create("Box");
        box.transform().SetPosition({float(i % 10) * 9 - 40, 0.5f, float(i / 10) * 18 - 36});
        box.AddComponent<BoxCollider>().SetSize({2, 1, 2});
    }
}

// The level with 1,000 capsules spread over it in a 3 m grid, each pushed off in its own direction.
std::vector<Rigidbody*> BuildField() {
    BuildLevel();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < BODIES; ++i) {
        GameObject& capsule = GameObject::Create("Capsule");
        capsule.transform().SetPosition({float(i % 32) * 3 - 46.5f, 2.5f, float(i / 32) * 3 - 46.5f});
        capsule.AddComponent<CapsuleCollider>().SetHeight(1.5f);
        capsule.GetComponent<CapsuleCollider>()->SetRadius(0.3f);
        Rigidbody& body = capsule.AddComponent<Rigidbody>();
        body.SetVelocity({std::sin(float(i)) * 3, 0, std::cos(float(i)) * 3});
        bodies.push_back(&body);
    }
    return bodies;
}

// The level with 1,000 dynamic crates resting on the ground (asleep), as bodies usually are.
void BuildRestingCrates(Engine& engine) {
    BuildLevel();
    for (int i = 0; i < BODIES; ++i) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition({float(i % 40) * 2.2f - 44, 0.26f, float(i / 40) * 3.1f - 38.5f});
        crate.AddComponent<BoxCollider>().SetSize(Vector3::one * 0.5f);
        crate.AddComponent<Rigidbody>();
    }
    engine.RunFrames(200, STEP);
}

// Milliseconds per fixed step while every capsule keeps moving.
void BM_StepThousandCapsules(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    std::vector<Rigidbody*> bodies = BuildField();
    engine.RunFrames(50, STEP);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->AddForce({std::sin(float(i + frame) * 0.1f) * 20, 0, std::cos(float(i + frame) * 0.1f) * 20});
        state.ResumeTiming();
        engine.Frame(STEP);
    }
}
BENCHMARK(BM_StepThousandCapsules)->Unit(benchmark::kMillisecond);

// Microseconds per Move of a controller walking in circles through the level.
void BM_CharacterMove(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildLevel();
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({0, 1.1f, 0});
    auto& controller = player.AddComponent<CharacterController>();
    engine.RunFrames(200, STEP);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        controller.Move(Vector3(std::sin(angle), 0, std::cos(angle)) * (5 * STEP) + Vector3(0, -0.02f, 0));
    }
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Microseconds per 30 m ray over the 1,000 crates, slanting down to the ground.
void BM_Raycast(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildRestingCrates(engine);
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const float a = float(i++) * 0.37f;
        const Vector3 origin{std::sin(a) * 40, 1.5f, std::cos(a * 1.3f) * 40};
        benchmark::DoNotOptimize(Physics::Raycast(origin, Vector3(-origin.x, -1.5f * 4, -origin.z).normalized(), hit, 30));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// Microseconds per 3 m sphere overlap among the 1,000 crates.
void BM_OverlapSphere(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildRestingCrates(engine);
    std::vector<Collider*> found;
    int i = 0;
    for (auto _ : state) {
        const float a = float(i++) * 0.37f;
        Physics::OverlapSphere({std::sin(a) * 40, 1, std::cos(a * 1.3f) * 40}, 3, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
