#include "content/sandbox/BotParts.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathSeeker.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotAnimationEventHandler.h"
#include "game/bots/BotController.h"
#include "game/bots/BotLook.h"
#include "game/bots/MovementBotAStar.h"
#include "game/characters/ActionSO.h"

using namespace Orvan::Kel::FPS;

namespace {
constexpr const char* BOT_ANIMATOR = "Bot Humanoid";
}

void AddBotBrain(eng::GameObject& root, const std::string& actionHolder) {
    SoundHandler& sound = root.AddComponent<SoundHandler>();
    // The bot sets a new destination every refresh, which plans again; the agent's own timer
    // would only repeat that work.
    root.AddComponent<eng::NavAgent>().repathInterval = 2;
    root.AddComponent<eng::PathSeeker>();
    MovementBotAStar& movement = root.AddComponent<MovementBotAStar>();
    BotController& bot = root.AddComponent<BotController>();
    bot.actionHolderAsset = eng::AssetDatabase::Shared().Find<ActionHolderSO>(actionHolder);
    bot.movement = &movement;
    bot.soundHandler = &sound;
    root.AddComponent<BotLook>();
    eng::Animator& animator = root.AddComponent<eng::Animator>(eng::AnimatorController::Find(BOT_ANIMATOR));
    BotAnimControl& anim = root.AddComponent<BotAnimControl>();
    anim.animator = &animator;
    anim.controller = &bot;
    bot.animationController = &anim;
    root.AddComponent<BotAnimationEventHandler>().controller = &bot;
}
