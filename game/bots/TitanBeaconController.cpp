/*
 * Runs the titan's two kinds of attack, told apart by isSpecial. While it is set, AnimationAttack
 * deals no damage and BeaconLaser answers the special animation event with a laser; while it is
 * clear, blows land and that event is ignored. Special raises the flag, and EndAttack or a new
 * SetUp lowers it.
 */
#include "game/bots/TitanBeaconController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/bots/BotShots.h"
#include "game/characters/Entity.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr int IS_ATTACKING = eng::AnimatorHash("IsAttacking");
}

void TitanBeaconController::SetUp() {
    BotController::SetUp();
    // A flag left from an interrupted special would make the blows of the next life do nothing.
    isSpecial = false;
}

void TitanBeaconController::Special() {
    isAttacking_ = true;
    isSpecial = true;
    if (BotAnimControl* anim = animationController.get())
        if (eng::Animator* a = anim->animator.get()) a->SetBool(IS_ATTACKING, true);
}

void TitanBeaconController::AnimationAttack() {
    if (isSpecial) {
        eng::Log::Error("traffic special");
        return;
    }
    Entity* victim = target.get();
    Entity* own = entity.get();
    if (!victim || !own) return;
    // Reach is measured again as the blow lands, so a target that has moved to MinRange() or
    // farther goes unhurt.
    if (eng::Vector3::Distance(victim->transform().position(), transform().position()) < MinRange()) victim->GetDmg(*own);
}

void TitanBeaconController::EndAttack() {
    isAttacking_ = false;
    AnimationEndedAttack();
    // Cleared last, so AnimationEndedAttack still sees which kind of attack is ending.
    isSpecial = false;
}

void BeaconLaser::Awake() {
    if (!controller) controller = GetComponent<TitanBeaconController>();
    if (!lens) lens = &transform();
}

void BeaconLaser::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName != "OnAnimationSpecial") return;
    TitanBeaconController* titan = controller.get();
    const eng::Transform* from = lens.get();
    if (!titan || !from || !titan->isSpecial) return;
    const Entity* victim = titan->target.get();
    if (!victim) return;
    const eng::Vector3 aim = victim->transform().position() + eng::Vector3::up * BotController::EYE_HEIGHT;
    if (const Monet::CharacterData* data = titan->Data()) titan->PlayVoice(data->GetSpecialClip());
    // The difference of the two points is the direction: a lens at height 5 and an aim point at
    // height 1 send the laser downward by 4.
    FireLaser(from->position(), aim - from->position(), titan->entity.get());
}

}  // namespace Orvan::Kel::FPS
