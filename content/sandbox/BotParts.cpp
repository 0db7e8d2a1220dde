/*
 * Assembles the components that turn a built body into a bot. A common bot gets its legs, then its
 * controller, then the wiring that links both to the look, the animator and the event relay. A
 * next bot gets the same legs and a controller alone. The order matters, because the wiring finds
 * the movement and sound parts by looking them up on the root, so they must have been added by
 * then.
 */
#include "content/sandbox/BotParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathSeeker.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/bots/BotAnimationEventHandler.h"
#include "game/bots/BotLook.h"
#include "game/bots/MovementBotAStar.h"
#include "game/bots/NextBotController.h"
#include "game/characters/ActionSO.h"

using namespace Orvan::Kel::FPS;

eng::AudioSource& AddVoiceSource(eng::GameObject& root) {
    auto& source = root.AddComponent<eng::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 40;
    return source;
}

void AddBotLegs(eng::GameObject& root) {
    AddVoiceSource(root);
    root.AddComponent<SoundHandler>();
    // The bot sets a new destination every refresh, which plans again; the agent's own timer
    // would only repeat that work.
    root.AddComponent<eng::NavAgent>().repathInterval = 2;
    root.AddComponent<eng::PathSeeker>();
    root.AddComponent<MovementBotAStar>();
}

// Expects AddBotLegs to have run on the same root. The bot and its animation control end up
// pointing at each other, so both have to be components that live as long as the character.
void WireBotBrain(eng::GameObject& root, BotController& bot, BotAnimControl& anim, const std::string& actionHolder,
                  const char* animator) {
    // The name must match an asset's: the character titled "Zombie" asks for "Zombie Actions".
    bot.actionHolderAsset = eng::AssetDatabase::Shared().Find<ActionHolderSO>(actionHolder);
    bot.movement = root.GetComponent<MovementBotAStar>();
    bot.soundHandler = root.GetComponent<SoundHandler>();
    root.AddComponent<BotLook>();
    anim.animator = &root.AddComponent<eng::Animator>(eng::AnimatorController::Find(animator));
    anim.controller = &bot;
    bot.animationController = &anim;
    root.AddComponent<BotAnimationEventHandler>().controller = &bot;
}

// The legs go on first so that the lookup below finds the MovementBotAStar they bring.
NextBotController& AddNextBotBrain(eng::GameObject& root, const std::string& actionHolder) {
    AddBotLegs(root);
    NextBotController& bot = root.AddComponent<NextBotController>();
    bot.actionHolderAsset = eng::AssetDatabase::Shared().Find<ActionHolderSO>(actionHolder);
    bot.movement = root.GetComponent<MovementBotAStar>();
    return bot;
}
