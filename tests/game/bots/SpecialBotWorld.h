/*
 * Builds an engine-level world in which the special kinds can fight without shipped content. A
 * synthetic animator supplies the states and events that call the bots' handlers, and two
 * projectile templates in a pool supply what those handlers fire. The constructor swaps the
 * animator in, fills the projectile data, then instantiates the game controller and the pool, so
 * bots made afterwards find all of it in place. Tests make bots, trigger attacks and look at the
 * pool for what is in the air.
 */
#pragma once
#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/bots/BotShots.h"
#include "game/bots/ToiletAxitBomb.h"
#include "game/catalogue/ProjectileData.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/ToiletLaserProjectile.h"
#include "tests/game/bots/BotWorld.h"

// Every attack state the special kinds name, each with the events its kind answers: blows at
// their middle, the special's effect at its middle, the end at its end.
inline std::string SpecialBotAnimator() {
    std::string states;
    // Event times are fractions of the state's length: with a length of 0.5 s the blow at 0.5
    // falls 0.25 s in and the end at 0.95 about 0.475 s in.
    const std::string blow = R"([{"time": 0.2, "function": "OnAnimationAttackStart"}, {"time": 0.5, "function": "OnAnimationAttack"},
                                {"time": 0.95, "function": "OnAnimationAttackEnded"}])";
    // State 7 is there so that a bot drawing one past a range of six would really enter it and be
    // seen. Each entry ends in a comma because the "Special" state follows the loop's output.
    for (int i = 1; i <= 7; ++i)
        states += R"({"name": "Attack )" + std::to_string(i) + R"(", "length": 0.5, "events": )" + blow +
                  R"(, "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1}]},)";
    // "Laser" has no exit time, unlike the attacks: it returns to "Empty" only once IsAttacking is
    // cleared, so the bot's own handling of the end event has to drop that flag.
    return R"({"name": "Test Special Bot",
      "parameters": [{"name": "Running", "type": "bool"}, {"name": "Dead", "type": "bool"}, {"name": "IsAttacking", "type": "bool"}],
      "layers": [
        {"name": "Base", "states": [{"name": "Idle", "loop": true}]},
        {"name": "Layer Overlay", "defaultState": "Empty", "states": [
          {"name": "Empty", "loop": true,
           "transitions": [{"to": "Laser", "conditions": [{"parameter": "IsAttacking", "mode": "if"}]}]},)" +
           states + R"(
          {"name": "Special", "length": 0.5,
           "events": [{"time": 0.2, "function": "OnAnimationSpecialStart"}, {"time": 0.5, "function": "OnAnimationSpecial"},
                      {"time": 0.95, "function": "OnAnimationAttackEnded"}],
           "transitions": [{"to": "Empty", "hasExitTime": true, "exitTime": 1}]},
          {"name": "Laser", "length": 0.5,
           "events": [{"time": 0.3, "function": "OnAnimationSpecial"}, {"time": 0.5, "function": "OnAnimationAttack"},
                      {"time": 0.95, "function": "OnAnimationAttackEnded"}],
           "transitions": [{"to": "Empty", "conditions": [{"parameter": "IsAttacking", "mode": "ifNot"}]}]},
          {"name": "Dead", "length": 0.5, "events": [{"time": 0.95, "function": "OnAnimationDeadEnded"}]}],
         "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]}]}]})";
}

// The bot world with the game controller's hit layers and a projectile pool holding the laser
// (3) and the bomb (2), made in code as the content makes them.
struct SpecialBotWorld : BotWorld {
    // The templates below capture this world and hand out pointers to these two, so a world must
    // stay where it was built and not be copied.
    Orvan::Kel::Monet::ProjectileData laserData, bombData;
    eng::Template laser{"Laser", [this](eng::GameObject& root) {
                            root.AddComponent<Orvan::Kel::FPS::ToiletLaserProjectile>().projectileData = &laserData;
                        }};
    // The model is a child object so that the burst can hide it while the bomb's root stays
    // active.
    eng::Template bomb{"Bomb", [this](eng::GameObject& root) {
                           root.SetLayer(GameLayers::PROJECTILE);
                           root.AddComponent<eng::Rigidbody>().SetMass(2);
                           root.AddComponent<eng::SphereCollider>().SetRadius(0.16f);
                           auto& model = eng::GameObject::Create("Model", &root.transform());
                           auto& b = root.AddComponent<Orvan::Kel::FPS::ToiletAxitBomb>();
                           b.projectileData = &bombData;
                           b.model = &model;
                       }};
    ProjectilePooling* pool = nullptr;

    SpecialBotWorld() {
        animator = eng::AnimatorController::Parse(SpecialBotAnimator(), "test");
        laserData.speed = 40;
        laserData.dmg = 12;
        laserData.deactiveTime = 4;
        laserData.castDistance = 1.5f;
        bombData.dmg = 40;
        // Both hit masks are the same, so a shot meets the same layers whichever team fired it.
        eng::Template("Game", [this](eng::GameObject& root) {
            auto& game = root.AddComponent<GameController>();
            game.projectileHitLayer = eng::LayerMask::GetMask({0, GameLayers::CHARACTER});
            game.enemyProjectileHitLayer = game.projectileHitLayer;
            game.botTargetLayer = targets;
        }).Instantiate();
        pool = eng::Template("Pools", [this](eng::GameObject& root) {
                   // The position in the list is the projectile's number, so the two empty places
                   // keep the bomb at 2 and the laser at 3.
                   root.AddComponent<ProjectilePooling>().temps = {nullptr, nullptr, &bomb, &laser};
               }).Instantiate().GetComponent<ProjectilePooling>();
    }

    // The projectiles of number `id` out of the pool now.
    std::vector<Orvan::Kel::FPS::Projectile*> Flying(int id) {
        // Spent projectiles stay in the pool's list, inactive, so only active ones count as
        // flying. The pointers are borrowed from the pool.
        std::vector<Orvan::Kel::FPS::Projectile*> out;
        for (const auto& object : pool->pools[id])
            if (object && object->activeSelf()) out.push_back(object->GetComponent<Orvan::Kel::FPS::Projectile>());
        return out;
    }
};
