/*
 * Builds the world that bot tests play in and steps it in fixed frames. The constructor adds the
 * systems, lays the floor and the blocks twice, as colliders for physics and as geometry for the
 * navigation mesh, and then creates the player. After that a test adds bots, whose numbers go into
 * a record and whose components are wired while the object is being built, or plain bodies that
 * can only be targets. Entity's target mask is static and points into this object, so only one
 * such world can be in use at a time.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Core.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/PathSeeker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/BotActions.h"
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotAnimationEventHandler.h"
#include "game/bots/BotController.h"
#include "game/bots/BotLook.h"
#include "game/bots/MovementBotAStar.h"
#include "game/core/GameLayers.h"
#include "game/player/PlayerController.h"
#include "tests/engine/nav/NavTestGeometry.h"
#include "tests/game/sandbox/SandboxTestKit.h"

// Attack states that last 0.5 s with the blow at their middle, and a 0.5 s death.
inline constexpr const char* TEST_BOT_ANIMATOR = R"({
  "name": "Test Bot",
  "parameters": [{"name": "Running", "type": "bool"}, {"name": "Dead", "type": "bool"}],
  "layers": [
    {"name": "Base", "states": [{"name": "Idle", "loop": true}]},
    {"name": "Layer Overlay", "defaultState": "Empty", "states": [
      {"name": "Empty", "loop": true},
      {"name": "Attack 1", "length": 0.5,
       "events": [{"time": 0.5, "function": "OnAnimationAttack"}, {"time": 0.95, "function": "OnAnimationAttackEnded"}],
       "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Bite", "length": 0.5,
       "events": [{"time": 0.5, "function": "OnAnimationAttack"}, {"time": 0.95, "function": "OnAnimationAttackEnded"}],
       "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Dead", "length": 0.5, "events": [{"time": 0.95, "function": "OnAnimationDeadEnded"}]}],
     "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]}]}]})";

// A flat 60 m square with physics, a navigation mesh, the batch dispatcher and a player whose
// readiness wakes the bots; bots are built as the character templates build them.
struct BotWorld : SandboxFixture {
    static constexpr float STEP = 0.02f;

    // Entity holds a pointer to this mask, so it has to stay in place for as long as the world
    // exists.
    eng::LayerMask targets = eng::LayerMask::GetMask({GameLayers::CHARACTER});
    // Parsed once and handed to the animator of each bot.
    std::shared_ptr<eng::AnimatorController> animator = eng::AnimatorController::Parse(TEST_BOT_ANIMATOR, "test");
    eng::NavSystem* nav = nullptr;
    Orvan::Kel::FPS::PlayerController* player = nullptr;
    // Entities point at their records. Holding each by unique_ptr keeps its address when the
    // vector grows with the next bot.
    std::vector<std::unique_ptr<Orvan::Kel::Monet::CharacterData>> records;

    // `blocks` are obstacles, as min and max corners, both in the physics and on the mesh.
    explicit BotWorld(std::vector<std::pair<eng::Vector3, eng::Vector3>> blocks = {}) {
        engine.AddSystem<eng::PhysicsWorld>();
        engine.AddSystem<eng::AnimatorSystem>();
        nav = &engine.AddSystem<eng::NavSystem>();
        eng::test::NavTestGeometry geometry;
        geometry.AddFloor(-30, -30, 30, 30);
        // The slab is half a metre thick and its top lies at height 0, level with the floor of the
        // mesh.
        AddBlock({-30, -0.5f, -30}, {30, 0, 30});
        for (const auto& [min, max] : blocks) {
            geometry.AddBox(min, max);
            AddBlock(min, max);
        }
        // Needs the complete geometry. A block added later with AddBlock alone would stop bodies,
        // but paths would still lead through it.
        nav->Build(geometry.vertices, geometry.indices);
        Orvan::Kel::FPS::Entity::botTargetLayer = &targets;
        player = &eng::GameObject::Create("Player").AddComponent<Orvan::Kel::FPS::PlayerController>();
        engine.Frame(STEP);  // the player's start clears its readiness
    }
    // Clears the static pointer, which would otherwise outlive the mask it points to.
    ~BotWorld() { Orvan::Kel::FPS::Entity::botTargetLayer = nullptr; }

    static void AddBlock(eng::Vector3 min, eng::Vector3 max) {
        auto& box = eng::GameObject::Create("Block").AddComponent<eng::BoxCollider>();
        // The corners become a centre and a size: (-6, 0, -1) and (6, 2, 7) give a box at (0, 1,
        // 3) that measures 12 by 2 by 8.
        box.transform().SetPosition((min + max) * 0.5f);
        box.SetSize(max - min);
    }

    // The reference returned stays valid until the world is destroyed, so templates and entities
    // may keep it.
    const Orvan::Kel::Monet::CharacterData& Record(const std::string& name, int hp, int dmg, float speed) {
        auto& data = *records.emplace_back(std::make_unique<Orvan::Kel::Monet::CharacterData>(MakeCharacter(name, hp, dmg)));
        data.speed = speed;
        return data;
    }

    // What a bot template builds, with a controller of kind `Bot`.
    template <class Bot = Orvan::Kel::FPS::BotController>
    void Wire(eng::GameObject& go, Orvan::Kel::FPS::TeamName team, const Orvan::Kel::Monet::CharacterData& data,
              const Orvan::Kel::FPS::ActionHolderSO* holder) {
        // The target mask names this layer alone, so a body on another layer would not be found by
        // a search that uses it.
        go.SetLayer(GameLayers::CHARACTER);
        auto& body = go.AddComponent<eng::Rigidbody>();
        // Keeps the capsule upright when bodies push each other.
        body.SetConstraints(eng::FREEZE_ROTATION);
        auto& capsule = go.AddComponent<eng::CapsuleCollider>();
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        // Half of the height of 1.8, which puts the bottom of the capsule at the object's origin,
        // so a bot placed at height 0 stands on the floor.
        capsule.SetCenter({0, 0.9f, 0});
        auto& entity = go.AddComponent<Orvan::Kel::FPS::Entity>();
        entity.teamName = team;
        entity.data = &data;
        go.AddComponent<eng::NavAgent>();
        go.AddComponent<eng::PathSeeker>();
        go.AddComponent<Orvan::Kel::FPS::MovementBotAStar>();
        auto& bot = go.AddComponent<Bot>();
        // Only the pointer is kept, so the caller's holder must outlive the bot. Null makes a bot
        // without actions, which tests use for victims that do not fight back.
        bot.actionHolderAsset = holder;
        go.AddComponent<Orvan::Kel::FPS::BotLook>();
        go.AddComponent<eng::Animator>(animator);
        go.AddComponent<Orvan::Kel::FPS::BotAnimControl>();
        go.AddComponent<Orvan::Kel::FPS::BotAnimationEventHandler>();
    }

    template <class Bot = Orvan::Kel::FPS::BotController>
    Bot& MakeBot(const std::string& name, Orvan::Kel::FPS::TeamName team, eng::Vector3 at,
                 const Orvan::Kel::FPS::ActionHolderSO* holder, int hp = 100, int dmg = 20, float speed = 4) {
        const auto& data = Record(name, hp, dmg, speed);
        eng::GameObject& root = Build(name, [&](eng::GameObject& go) {
            // The position is set before the components are added, so they find the object already
            // in its place.
            go.transform().SetPosition(at);
            Wire<Bot>(go, team, data, holder);
        });
        return *root.GetComponent<Bot>();
    }

    // An entity of no bot: a parked vehicle, or the player's body.
    Orvan::Kel::FPS::Entity& MakeBody(const std::string& name, Orvan::Kel::FPS::TeamName team, eng::Vector3 at) {
        eng::GameObject& root = Build(name, [&](eng::GameObject& go) {
            go.SetLayer(GameLayers::CHARACTER);
            go.transform().SetPosition(at);
            // There is no Rigidbody, agent or controller here, so nothing in this setup makes the
            // body walk.
            go.AddComponent<eng::BoxCollider>().SetCenter({0, 0.5f, 0});
            auto& entity = go.AddComponent<Orvan::Kel::FPS::Entity>();
            entity.teamName = team;
            // No record is attached that health could come from, so it is given directly.
            entity.currentHp = 100;
        });
        return *root.GetComponent<Orvan::Kel::FPS::Entity>();
    }

    void Play(float seconds) {
        // Rounds up to whole frames: 0.05 s runs three frames, which is 0.06 s, and zero runs
        // none.
        for (float t = 0; t < seconds; t += STEP) engine.Frame(STEP);
    }

    template <class Done>
    bool RunUntil(float seconds, Done done) {
        // The condition is tested after each frame, so at least one runs even if it already holds.
        // Stopping at the first frame where it is true lets a test look at that very moment, and
        // false means that the time ran out.
        for (float t = 0; t < seconds; t += STEP) {
            engine.Frame(STEP);
            if (done()) return true;
        }
        return false;
    }
};
