#include <string>

#include "content/sandbox/BotParts.h"
#include "content/sandbox/SandboxParts.h"
#include "content/templates/TemplateData.h"
#include "game/bots/RandomAttackBots.h"
#include "game/bots/TitanBeaconController.h"

namespace {

template <class Bot, class Anim = Orvan::Kel::FPS::BotAnimControl>
void Brain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Bot, Anim>(root, actionHolder);
}

void BlockBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockManController>(root, actionHolder, "Bot Block");
}

void BlockZombieBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotBrain<Orvan::Kel::FPS::BlockZombieController, Orvan::Kel::FPS::BlockZombieAnimControl>(root, actionHolder,
                                                                                                "Bot Block");
}

// The laser leaves from the lens its template puts on the head.
void TitanBrain(eng::GameObject& root, const std::string& actionHolder) {
    auto& titan = AddBotBrain<Orvan::Kel::FPS::TitanBeaconController>(root, actionHolder, "Bot Titan");
    auto& laser = root.AddComponent<Orvan::Kel::FPS::BeaconLaser>();
    laser.controller = &titan;
    laser.lens = root.transform().Find("Rig/Body/Hips/Torso/Neck/Head/Lens");
}

}  // namespace

void RegisterBotBrains() {
    TemplateBrain::Register("Bot", Brain<Orvan::Kel::FPS::BotController>);
    TemplateBrain::Register("Brawler", Brain<Orvan::Kel::FPS::BrawlerController>);
    TemplateBrain::Register("Lensman", Brain<Orvan::Kel::FPS::LensmanController>);
    TemplateBrain::Register("Titan Beacon", TitanBrain);
    TemplateBrain::Register("Block Zombie", BlockZombieBrain);
    TemplateBrain::Register("Block Man", BlockBrain);
}
