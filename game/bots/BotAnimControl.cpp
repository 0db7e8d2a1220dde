#include "game/bots/BotAnimControl.h"

#include "engine/anim/Animator.h"
#include "game/bots/BotController.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr int RUNNING = eng::AnimatorHash("Running");
constexpr int DEAD = eng::AnimatorHash("Dead");
}  // namespace

void BotAnimControl::Awake() {
    if (!animator) animator = GetComponent<eng::Animator>();
    if (!controller) controller = GetComponent<BotController>();
}

void BotAnimControl::UpdateAnimator() {
    eng::Animator* a = animator.get();
    const BotController* bot = controller.get();
    if (!a || !bot) return;
    const MovementComponent* movement = bot->movement.get();
    a->SetBool(RUNNING, movement && movement->IsSprinting());
    const Entity* entity = bot->entity.get();
    a->SetBool(DEAD, entity && entity->currentHp <= 0);
}

void BotAnimControl::CrossFade(std::string_view state, float seconds, std::string_view layer) {
    eng::Animator* a = animator.get();
    if (!a) return;
    a->CrossFadeInFixedTime(state, seconds, a->GetLayerIndex(layer));
}

}  // namespace Orvan::Kel::FPS
