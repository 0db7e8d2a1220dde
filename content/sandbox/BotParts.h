#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotController.h"

namespace eng {
class AudioSource;
}

namespace Orvan::Kel::FPS {
class NextBotController;
}

inline constexpr const char* BOT_ANIMATOR = "Bot Humanoid";

// The positional source a bot, or the bomb it throws, is heard through: a voice that carries
// across a fight, not across the map.
eng::AudioSource& AddVoiceSource(eng::GameObject& root);
// The path movement and sound a bot's controller finds when it wakes.
void AddBotLegs(eng::GameObject& root);
// The controller's action holder, the look, the animator and the relay of its animation events.
void WireBotBrain(eng::GameObject& root, Orvan::Kel::FPS::BotController& bot, Orvan::Kel::FPS::BotAnimControl& anim,
                  const std::string& actionHolder, const char* animator);

// What makes a built character a bot of kind `Bot`, fed by an `Anim`: its controller with the
// named action holder, the path movement, the look, the animator and the relay of its animation
// events. The body (rigid body, collider, entity) and the rig come first.
template <class Bot = Orvan::Kel::FPS::BotController, class Anim = Orvan::Kel::FPS::BotAnimControl>
Bot& AddBotBrain(eng::GameObject& root, const std::string& actionHolder, const char* animator = BOT_ANIMATOR) {
    AddBotLegs(root);
    Bot& bot = root.AddComponent<Bot>();
    WireBotBrain(root, bot, root.AddComponent<Anim>(), actionHolder, animator);
    return bot;
}

// A next bot's: the path movement and its controller with the named action holder, no animator.
Orvan::Kel::FPS::NextBotController& AddNextBotBrain(eng::GameObject& root, const std::string& actionHolder);
