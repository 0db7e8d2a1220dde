/*
 * Copies a bot's movement and health into animator flags whenever UpdateAnimator is called, and
 * fades named states in on the overlay layer on request. Awake fills only the references still
 * empty.
 */
#include "game/bots/BotAnimControl.h"

#include "engine/anim/Animator.h"
#include "game/bots/BotController.h"
#include "game/characters/AnimHash.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

void BotAnimControl::Awake() {
    if (!animator) animator = GetComponent<eng::Animator>();
    if (!controller) controller = GetComponent<BotController>();
}

void BotAnimControl::UpdateAnimator() {
    eng::Animator* a = animator.get();
    const BotController* bot = controller.get();
    if (!a || !bot) return;
    const MovementComponent* movement = bot->movement.get();
    // Written on every call, false included, so a bot without a movement component does not keep
    // an old running flag.
    a->SetBool(AnimHash::Running, movement && movement->IsSprinting());
    const Entity* entity = bot->entity.get();
    a->SetBool(AnimHash::Dead, entity && entity->currentHp <= 0);
}

void BotAnimControl::CrossFadeOverlay(std::string_view state, float seconds) {
    if (eng::Animator* a = animator.get()) a->CrossFadeInFixedTime(state, seconds, layerOverlay);
}

}  // namespace Orvan::Kel::FPS
