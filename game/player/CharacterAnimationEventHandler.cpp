/*
 * Turns the events of an animation clip into calls on the controller, matching the event's
 * function name against a fixed list. With no controller set, events are dropped.
 */
#include "game/player/CharacterAnimationEventHandler.h"

#include "game/player/HumanController.h"

namespace Orvan::Kel::FPS {

void CharacterAnimationEventHandler::OnAnimationEvent(const eng::AnimationEvent& event) {
    HumanController* human = controller.get();
    if (!human) return;
    const std::string_view name = event.functionName;
    // Names must match exactly, and one outside this list is ignored without a message. Only the
    // ammunition fill uses the event's integer, as its amount.
    if (name == "OnAnimationAttack") human->OnAttackEvent();
    else if (name == "OnAnimationAttackEnded") human->AnimationEndedAttack();
    else if (name == "OnEjectCasing") human->EjectCasing();
    else if (name == "OnAnimationEndedReload") human->AnimationEndedReload();
    else if (name == "OnAmmunitionFill") human->FillAmmunition(event.intParameter);
    else if (name == "OnTakeMagazine") human->TakeMagazine();
    else if (name == "OnAnimationEndedInspect") human->AnimationEndedInspect();
    else if (name == "OnGrenade") human->OnGrenade();
    else if (name == "OnAnimationEndedGrenadeThrow") human->AnimationEndedGrenadeThrow();
    else if (name == "OnAnimationEndedHolster") human->AnimationEndedHolster();
}

}  // namespace Orvan::Kel::FPS
