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

// A 100 m plane with 50 scattered boxes and a 1,000-capsule grid above it.
std::vector<Rigidbody*> BuildField() {
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    for (int i = 0; i < 50; ++i) {
        GameObject& box = GameObject::Create("Box");
        box.transform().SetPosition({float(i % 10) * 9 - 40, 0.5f, float(i / 10) * 18 - 36});
        box.AddComponent<BoxCollider>().SetSize({2, 1, 2});
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < BODIES; ++i) {
        GameObject& capsule = GameObject::Create("Capsule");
        capsule.transform().SetPosition({float(i % 32) * 2.5f - 40, 1.5f + float(i / 320) * 2.5f, float((i / 32) % 10) * 7 - 35});
        capsule.AddComponent<CapsuleCollider>().SetHeight(1.5f);
        capsule.GetComponent<CapsuleCollider>()->SetRadius(0.3f);
        Rigidbody& body = capsule.AddComponent<Rigidbody>();
        body.SetVelocity({std::sin(float(i)) * 3, 0, std::cos(float(i)) * 3});
        bodies.push_back(&body);
    }
    return bodies;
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

// Microseconds per Move of a controller walking in circles on the field.
void BM_CharacterMove(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildField();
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

// Microseconds per 60 m ray across the field of 1,000 bodies.
void BM_Raycast(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildField();
    engine.RunFrames(200, STEP);
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const float a = float(i++) * 0.37f;
        benchmark::DoNotOptimize(Physics::Raycast({std::sin(a) * 30, 1, std::cos(a) * 30}, {-std::sin(a), -0.02f, -std::cos(a)}, hit, 60));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// Microseconds per 3 m sphere overlap among the 1,000 bodies.
void BM_OverlapSphere(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    BuildField();
    engine.RunFrames(200, STEP);
    std::vector<Collider*> found;
    int i = 0;
    for (auto _ : state) {
        const float a = float(i++) * 0.37f;
        Physics::OverlapSphere({std::sin(a) * 30, 1, std::cos(a) * 30}, 3, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
