/*
 * Supplies the functions that give a bot template its behaviour, and enters them by name in the
 * TemplateBrain table. Each one puts a controller on the bot's root through a shared helper; those
 * for bots with special attacks then connect the controller to parts of the model. These parts are
 * found by their path below the root, so the model has to be built before its brain is added.
 */
#include <string>

#include "content/sandbox/BotParts.h"
#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateData.h"
#include "engine/render/ParticleSystem.h"
#include "game/bots/RandomAttackBots.h"
#include "game/bots/TitanBeaconController.h"
#include "game/bots/ToiletBots.h"

namespace {

// Turns a controller type into a plain function of the table's signature, for bots that need no
// wiring afterwards. The controller that the helper returns is dropped.
template <class Bot, class Anim = Orvan::Kel::FPS::BotAnimControl>
void Brain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Bot, Anim>(root, actionHolder);
}

void BlockBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockManController>(root, actionHolder, "Bot Block");
}

// Uses the same "Bot Block" name as the block man, but with an animation control of its own in
// place of the default.
void BlockZombieBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockZombieController, Orvan::Kel::FPS::BlockZombieAnimControl>(root, actionHolder,
                                                                                                "Bot Block");
}

// The laser leaves from the lens its template puts on the head (else from the bot itself).
void TitanBrain(eng::GameObject& root, const std::string& actionHolder) {
    // The controller is kept by reference because the laser component needs a pointer to it.
    auto& titan = AddBotBrain<Orvan::Kel::FPS::TitanBeaconController>(root, actionHolder, "Bot Titan");
    auto& laser = root.AddComponent<Orvan::Kel::FPS::BeaconLaser>();
    laser.controller = &titan;
    laser.lens = root.transform().Find("Rig/Body/Hips/Torso/Neck/Head/Lens");
}

// Each path is used twice, by the brain that looks the part up and by the registration that lists
// it, so sharing the constant keeps the two in step. Renaming a node in the model means changing
// its path here.
constexpr const char* LASER_EYE = "Rig/Body/Neck/Head/LaserEye";
constexpr const char* LEFT_CLAW = "Rig/Body/LeftClaw/Emitter";
constexpr const char* RIGHT_CLAW = "Rig/Body/RightClaw/Emitter";
constexpr const char* THROW_HAND = "Rig/Body/ThrowHand";

// Shoots from its laser eye, with a red flash before each shot.
void LaserToiletBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& bot = AddBotBrain<Orvan::Kel::FPS::ToiletLaserController>(root, actionHolder, "Bot Laser Toilet");
    bot.laserTrans = root.transform().Find(LASER_EYE);
    // Created as a child of the eye, so the flash moves and turns with the head.
    auto& flash = eng::GameObject::Create("Muzzle", bot.laserTrans.get()).AddComponent<eng::ParticleSystem>();
    flash.main.duration = 0.1f;
    flash.main.looping = false;
    // Together with looping off, this keeps the flash dark until it is played.
    flash.main.playOnAwake = false;
    flash.main.startLifetime = {0.08f, 0.15f};
    flash.main.startSpeed = {1, 3};
    flash.main.startSize = {0.1f, 0.25f};
    flash.main.startColor = {1, 0.15f, 0.1f};
    // With no steady rate, the particles come from the burst alone, and the longest lived is gone
    // 0.15 seconds after it appears.
    flash.emission.rateOverTime = 0;
    flash.emission.bursts = {{0, 10}};
    flash.shape.angle = 30;
    bot.muzzle = &flash;
}

// A laser from each claw.
void CrabToiletBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& bot = AddBotBrain<Orvan::Kel::FPS::ToiletCrabController>(root, actionHolder, "Bot Crab Toilet");
    // The left claw is added first, so index 0 is the left emitter and index 1 the right.
    for (const char* claw : {LEFT_CLAW, RIGHT_CLAW}) bot.laserTrans.emplace_back(root.transform().Find(claw));
}

// Throws from the hand held above its head.
void BombToiletBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& bot = AddBotBrain<Orvan::Kel::FPS::ToiletAxitController>(root, actionHolder, "Bot Bomb Toilet");
    eng::Transform* hand = root.transform().Find(THROW_HAND);
    // One transform fills both roles, so the throw and the launch share the same point.
    bot.throwTrans = hand;
    bot.launch = hand;
}

}  // namespace

void RegisterBotBrains() {
    TemplateBrain::Register("Bot", Brain<Orvan::Kel::FPS::BotController>);
    TemplateBrain::Register("Brawler", Brain<Orvan::Kel::FPS::BrawlerController>);
    TemplateBrain::Register("Lensman", Brain<Orvan::Kel::FPS::LensmanController>);
    // Registered without a list of paths, as the titan can do without its lens.
    TemplateBrain::Register("Titan Beacon", TitanBrain);
    TemplateBrain::Register("Next Bot", [](eng::GameObject& root, const std::string& actionHolder) { AddNextBotBrain(root, actionHolder); });
    TemplateBrain::Register("Laser Toilet", LaserToiletBrain, {LASER_EYE});
    TemplateBrain::Register("Crab Toilet", CrabToiletBrain, {LEFT_CLAW, RIGHT_CLAW});
    TemplateBrain::Register("Bomb Toilet", BombToiletBrain, {THROW_HAND});
    TemplateBrain::Register("Block Zombie", BlockZombieBrain);
    TemplateBrain::Register("Block Man", BlockBrain);
}
