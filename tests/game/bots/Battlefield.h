#pragma once
// N of the shipped bots in two teams on a 160 m square with 20 blocks, all awake and fighting,
// each respawned from its pool as soon as it is hidden: shared by the crowd benchmark and the
// crowd's allocation test.
#include <chrono>
#include <vector>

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

namespace crowd {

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

}  // namespace crowd
