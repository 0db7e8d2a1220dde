// N of the shipped bots in two teams on a 160 m square with 20 blocks, all awake, fighting, and
// each respawned from its pool as soon as it is hidden: the milliseconds of a whole 50 Hz frame,
// of the game's logic apart from the physics step, and the heap allocations of a steady frame;
// and the time and allocations of a spawn that reuses a pooled bot.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "content/Content.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/TweenSystem.h"
#include "game/characters/Entity.h"
#include "game/core/BatchUpdateController.h"
#include "game/player/PlayerController.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "tests/engine/nav/NavTestGeometry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float STEP = 0.02f;
constexpr float HALF = 80;

// The physics step, timed apart from the rest of the frame.
class TimedPhysics : public eng::PhysicsWorld {
public:
    double seconds = 0;
    void FixedStep() override {
        const auto start = Clock::now();
        PhysicsWorld::FixedStep();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
};

struct Battlefield {
    eng::Engine engine;
    TimedPhysics* physics = nullptr;
    GameController* game = nullptr;
    std::vector<eng::GameObject*> bots;
    std::vector<bool> enemy;

    Battlefield() {
        physics = &engine.AddSystem<TimedPhysics>();
        engine.AddSystem<eng::TweenSystem>();
        engine.AddSystem<eng::AnimatorSystem>();
        auto& nav = engine.AddSystem<eng::NavSystem>();
        RegisterContent({KEL_CONTENT_DIR "/data", {}});
        eng::GameObject::Create("Batch").AddComponent<BatchUpdateController>();
        game = eng::Template::Find("GameController")->Instantiate().GetComponent<GameController>();
        eng::Template::Find("Pools")->Instantiate();
        eng::test::NavTestGeometry geometry;
        geometry.AddFloor(-HALF, -HALF, HALF, HALF);
        Block({-HALF, -0.5f, -HALF}, {HALF, 0, HALF});
        eng::Random::InitState(20);
        for (int i = 0; i < 20; ++i) {
            const eng::Vector3 centre{eng::Random::Range(-60.0f, 60.0f), 0, eng::Random::Range(-60.0f, 60.0f)};
            const eng::Vector3 half{eng::Random::Range(1.0f, 4.0f), 1.5f, eng::Random::Range(1.0f, 4.0f)};
            geometry.AddBox(centre - eng::Vector3{half.x, 0, half.z}, centre + eng::Vector3{half.x, 3, half.z});
            Block(centre - eng::Vector3{half.x, 0, half.z}, centre + eng::Vector3{half.x, 3, half.z});
        }
        nav.Build(geometry.vertices, geometry.indices);
        auto& player = eng::GameObject::Create("Player").AddComponent<Orvan::Kel::FPS::PlayerController>();
        engine.Frame(STEP);
        player.isReady = true;  // a loud shot has woken everyone
    }

    static void Block(eng::Vector3 min, eng::Vector3 max) {
        auto& box = eng::GameObject::Create("Block").AddComponent<eng::BoxCollider>();
        box.transform().SetPosition((min + max) * 0.5f);
        box.SetSize(max - min);
    }

    // Enemies from the west edge, allies from the east.
    void Spawn(bool isEnemy) {
        game->OnSelectedType(isEnemy ? TypeObject::Enemies : TypeObject::Allies);
        game->OnSelectedItem(isEnemy ? "Zombie" : "Soldier");
        game->OnSelectedItemData(nullptr);
        const float x = (isEnemy ? -1.0f : 1.0f) * eng::Random::Range(30.0f, 70.0f);
        game->Spawn({x, 0, eng::Random::Range(-70.0f, 70.0f)});
    }

    void Populate(int count) {
        for (int i = 0; i < count; ++i) {
            const bool isEnemy = i % 2 == 0;
            Spawn(isEnemy);
            enemy.push_back(isEnemy);
        }
        FindSpawned();
    }

    // What the spawned bots are, found once: the pool keeps handing out the same objects.
    void FindSpawned() {
        std::vector<Orvan::Kel::FPS::Entity*> entities;
        eng::FindObjectsOfType(entities);
        bots.clear();
        enemy.clear();
        for (Orvan::Kel::FPS::Entity* e : entities)
            if (e->gameObject().name == "Zombie" || e->gameObject().name == "Soldier") {
                bots.push_back(&e->gameObject());
                enemy.push_back(e->teamName == Orvan::Kel::FPS::TeamName::Enemy);
            }
    }

    // The dead are hidden at their animation's end and come straight back.
    int Respawn() {
        int respawned = 0;
        for (size_t i = 0; i < bots.size(); ++i)
            if (!bots[i]->activeSelf()) {
                Spawn(enemy[i]);
                ++respawned;
            }
        return respawned;
    }
};

void BM_BotCrowd(benchmark::State& state) {
    Battlefield field;
    field.Populate(static_cast<int>(state.range(0)));
    for (int i = 0; i < 500; ++i) {  // ten seconds in: the fronts meet, the first have died
        field.engine.Frame(STEP);
        field.Respawn();
    }
    double frameSeconds = 0;
    field.physics->seconds = 0;
    long allocations = 0;
    long frames = 0, respawns = 0;
    for (auto _ : state) {
        const long before = allocationCount.load();
        const auto start = Clock::now();
        field.engine.Frame(STEP);
        respawns += field.Respawn();
        frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += allocationCount.load() - before;
        ++frames;
    }
    state.counters["frame_ms"] = frameSeconds * 1e3 / static_cast<double>(frames);
    state.counters["logic_ms"] = (frameSeconds - field.physics->seconds) * 1e3 / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["respawns"] = static_cast<double>(respawns);
}
BENCHMARK(BM_BotCrowd)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(250);

// A bot that died, spawned again from its pool.
void BM_BotRespawn(benchmark::State& state) {
    Battlefield field;
    field.Populate(1000);
    field.engine.Frame(STEP);
    std::vector<Orvan::Kel::FPS::Entity*> entities;
    for (eng::GameObject* bot : field.bots) entities.push_back(bot->GetComponent<Orvan::Kel::FPS::Entity>());
    double seconds = 0;
    long allocations = 0, spawns = 0;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entities[next]->Hide();
        state.ResumeTiming();
        const long before = allocationCount.load();
        const auto start = Clock::now();
        field.Spawn(field.enemy[next]);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        allocations += allocationCount.load() - before;
        ++spawns;
        next = (next + 1) % entities.size();
    }
    state.counters["us_per_spawn"] = seconds * 1e6 / static_cast<double>(spawns);
    state.counters["allocs_per_spawn"] = static_cast<double>(allocations) / static_cast<double>(spawns);
}
BENCHMARK(BM_BotRespawn)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
