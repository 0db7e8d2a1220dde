/*
 * Translates the names of animation events into calls on the bot's controller, which Awake looks
 * up among the parents unless it is already set. Without a controller, events are dropped.
 */
#include "game/bots/BotAnimationEventHandler.h"

#include <string_view>

#include "game/bots/BotController.h"

namespace Orvan::Kel::FPS {

void BotAnimationEventHandler::Awake() {
    if (!controller) controller = GetComponentInParent<BotController>();
}

void BotAnimationEventHandler::OnAnimationEvent(const eng::AnimationEvent& event) {
    BotController* bot = controller.get();
    if (!bot) return;
    const std::string_view name = event.functionName;
    // Names must match exactly; others are ignored. An attack clip needs OnAnimationAttackEnded,
    // since EndAttack lowers the flag that BotAttackAction::Resume waits on.
    if (name == "OnAnimationAttackStart") bot->AnimationAttackStart();
    else if (name == "OnAnimationAttack") bot->AnimationAttack();
    else if (name == "OnAnimationAttackEnded") bot->EndAttack();
    else if (name == "OnAnimationSpecialStart") bot->AnimationSpecialStart();
    else if (name == "OnAnimationSpecial") bot->AnimationSpecial();
    else if (name == "OnAnimationSpecialEnded") bot->AnimationSpecialEnded();
    else if (name == "OnAnimationDeadEnded") bot->OnDead();
    else if (name == "OnAnimationMove") bot->AnimationMove();
    else if (name == "OnMechanic") bot->AnimationMechanic();
}

}  // namespace Orvan::Kel::FPS
