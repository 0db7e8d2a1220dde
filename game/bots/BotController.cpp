/*
 * Runs a bot from search to strike. LookTarget chooses whom to chase, and ActionToTarget measures
 * the distance and either hands over to the action holder or walks on. An action calls OnAttack or
 * Special, which raise isAttacking_ and fade in an animation; its events come back to
 * AnimationAttack for the damage and EndAttack to lower the flag. StateOf, StopToAttack and
 * SetFrozen are free functions taking a plain Controller or its parts, so they do not depend on
 * BotController.
 */
#include "game/bots/BotController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundHandler.h"
#include "game/audio/SoundManager.h"
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotThinking.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr int IS_ATTACKING = eng::AnimatorHash("IsAttacking");
}  // namespace

bool BotController::PlayerReady() {
    const PlayerController* player = PlayerController::instance.get();
    return player && player->isReady;
}

void BotController::Awake() {
    if (!entity) entity = GetComponent<Entity>();
    if (!movement) movement = GetComponent<MovementComponent>();
    if (!soundHandler) soundHandler = GetComponent<SoundHandler>();
    if (!animationController) animationController = GetComponentInChildren<BotAnimControl>();
    if (!bounding) bounding = GetComponent<eng::Collider>();
    cols.reserve(PROBE_CAPACITY);
    // Comes last because SetUp may call UnFreeze, which needs the movement reference found above.
    SetUp();
}

void BotController::SetUp() {
    trans = &transform();
    CopyActionHolder();
    inputData = InputData();
    target.reset();
    isAttacking_ = false;
    // Zero lets the first search after a set-up go ahead without waiting out the interval.
    updateTargetTimer = 0;
    if (isFreezing) UnFreeze();  // a pooled bot may have gone away while carried
}

// The order of the tests is the priority: a frozen bot that still has a target reports Frozen, and
// a dead one reports Dead whatever else holds.
BotState StateOf(const Controller& bot, bool hasTarget) {
    if (bot.IsDead()) return BotState::Dead;
    if (bot.isFreezing) return BotState::Frozen;
    if (bot.actionHolder && bot.actionHolder->isActivating) return BotState::Attacking;
    return hasTarget ? BotState::Chasing : BotState::Idle;
}

BotState BotController::State() const { return StateOf(*this, target.get() != nullptr); }

// The fallback of 1 has to match the one in StopToAttack, or the probe's reach and the decision to
// stop would disagree.
float BotController::MinRange() const { return actionHolder ? actionHolder->minRange : 1; }

void BotController::BatchUpdate(float) {
    Think(*this);
    // Tested after Think, so a frozen bot still gets its Think call but its animator flags keep
    // their last values.
    if (isFreezing) return;
    if (BotAnimControl* anim = animationController.get()) anim->UpdateAnimator();
}

// Asking has a side effect: a true answer books the next slot. With the default of 2 seconds, a
// yes at time 10 means no until 12, so call it once per intended search.
bool BotController::CanSearch() {
    const float now = eng::Time::time();
    if (now < updateTargetTimer) return false;
    updateTargetTimer = now + timeUpdateTarget;
    return true;
}

// Without this the agent would walk on to the last destination of a target that is gone.
void BotController::ClearTarget() {
    if (!target) return;
    target.reset();
    if (MovementComponent* move = movement.get()) move->StopImmediately();
}

void BotController::LookTarget() {
    // The throttle covers dropping a target as well as finding one, so a change in PlayerReady may
    // take a full interval to show here.
    if (!CanSearch()) return;
    if (!PlayerReady()) {
        ClearTarget();
        return;
    }
    const Entity* own = GetComponent<Entity>();
    if (!own) return;
    if (Entity* nearest = FindNearestEnemy(*own, transform().position())) target = nearest;
    else ClearTarget();
}

// Among the entities whose collider is on the target layers. The radius lies far beyond any map,
// so walking the enabled entities finds what a sphere query would, without resolving every
// collider in the world to its entity.
Entity* BotController::FindNearestEnemy(const Entity& own, eng::Vector3 from) {
    Entity* nearest = nullptr;
    float nearestDistance = 0;
    for (Entity* candidate : Entity::Enabled()) {
        if (candidate->teamName == TeamName::None || candidate->teamName == own.teamName) continue;
        if (candidate->currentHp <= 0 || !candidate->IsTargetableOn(own.targetLayer)) continue;
        const float distance = (candidate->transform().position() - from).sqrMagnitude();
        // Distances stay squared on both sides, which spares the root: 3 and 4 units compare as 9
        // and 16. On a tie the entity met first is kept.
        if (distance > SEARCH_RADIUS * SEARCH_RADIUS || (nearest && distance >= nearestDistance)) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}

// Every failure gives OUT_OF_REACH, which callers read as a very long distance and so walk on. The
// overlap test comes first, and the ray is cast only when something other than the bot's own
// collider is in reach.
float BotController::GetDistanceTarget() {
    const Entity* own = entity.get();
    if (!own) return OUT_OF_REACH;
    const float reach = MinRange();
    const eng::Vector3 position = transform().position();
    eng::Physics::OverlapSphere(position, reach, cols, own->targetLayer);
    const eng::Collider* self = bounding.get();
    const eng::Collider* first = nullptr;
    for (const eng::Collider* collider : cols)
        if (collider != self) {
            first = collider;
            break;
        }
    if (!first) return OUT_OF_REACH;
    const eng::Vector3 eye = position + eng::Vector3::up * EYE_HEIGHT;
    // Both ends are raised by the same height, so the ray runs parallel to the line between the
    // two positions.
    const eng::Vector3 toward = first->transform().position() + eng::Vector3::up * EYE_HEIGHT - eye;
    // Two positions that coincide have no direction, and normalizing a zero vector would divide by
    // zero.
    const eng::Vector3 direction = toward.sqrMagnitude() > 0 ? toward.normalized() : eng::Vector3::zero;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(eye, direction, hit, reach, own->targetLayer)) return OUT_OF_REACH;
    if (!hit.collider || !target || !target->IsHitBy(*hit.collider)) return OUT_OF_REACH;
    // Measured from the bot's position, not from the eye: a level hit 3 units ahead at height 1
    // counts as about 3.16.
    return eng::Vector3::Distance(position, hit.point);
}

// Casts along the bot's own forward, so unlike GetDistanceTarget it is true only when the bot
// already faces the target.
bool BotController::IsTargetInRange() {
    const Entity* own = entity.get();
    if (!own || !target) return false;
    eng::RaycastHit hit;
    const eng::Vector3 eye = transform().position() + eng::Vector3::up * EYE_HEIGHT;
    if (!eng::Physics::Raycast(eye, transform().forward(), hit, MinRange(), own->targetLayer)) return false;
    return hit.collider && target->IsHitBy(*hit.collider);
}

bool StopToAttack(ActionHolderSO* holder, MovementComponent* movement, float distance) {
    // The limit itself is outside: with a minRange of 2, a distance of 1.9 stops the bot and 2
    // keeps it moving.
    if (distance >= (holder ? holder->minRange : 1)) {
        if (movement) movement->ContinueMoving();
        return false;
    }
    if (movement) movement->StopImmediately();
    // Without a holder the bot still stops and the answer is still true; there is just no action
    // to start.
    if (holder) {
        holder->GetListAttackCanUse(distance);
        holder->Action();
    }
    return true;
}

void BotController::ActionToTarget() {
    Entity* chased = target.get();
    // The null test must come first, as it spares the physics probe when there is nobody to chase.
    if (!chased || StopToAttack(actionHolder.get(), movement.get(), GetDistanceTarget())) return;
    MovementComponent* move = movement.get();
    if (!move) return;
    const eng::Vector3 toward = chased->transform().position() - transform().position();
    // Only stores the facing. On the target's very spot there is no direction, so the previous
    // value stays.
    if (toward.sqrMagnitude() > 1e-8f) targetQuaternion = eng::Quaternion::LookRotation(toward, transform().up());
    move->MoveTarget(chased->transform().position());
}

void BotController::CrossFadeOverlay(std::string_view state) {
    if (BotAnimControl* anim = animationController.get()) anim->CrossFadeOverlay(state, ATTACK_FADE);
}

void BotController::OnAttack() {
    // Stays raised until EndAttack; BotAttackAction::Resume reads it through IsAttacking to keep
    // the action running.
    isAttacking_ = true;
    if (SoundHandler* sound = soundHandler.get())
        if (const Entity* own = entity.get(); own && own->data) sound->PlaySFX(own->data->GetPreAttackClip(), 1);
    // Range yields 0 or 1 here, so each state has an even chance.
    CrossFadeOverlay(eng::Random::Range(0, 2) == 0 ? "Attack 1" : "Attack 2");
}

void BotController::OnAttack(std::string_view animName) {
    if (SoundHandler* sound = soundHandler.get())
        if (const Entity* own = entity.get(); own && own->data) sound->PlaySFX(own->data->GetPreAttackClip(), 1);
    isAttacking_ = true;
    CrossFadeOverlay(animName);
}

void BotController::Special() {
    isAttacking_ = true;
    CrossFadeOverlay("Special");
}

void BotController::AnimationAttack() {
    Entity* victim = target.get();
    Entity* own = entity.get();
    if (!victim || !own) return;
    // Reach is checked again at the moment of the blow, since the target may have moved since the
    // swing began. A miss returns before both the sound and the damage.
    if (eng::Vector3::Distance(victim->transform().position(), transform().position()) >= MinRange()) return;
    if (SoundHandler* sound = soundHandler.get())
        if (own->data) sound->PlaySFX(own->data->GetAttackClip(), 1);
    victim->GetDmg(*own);
}

void BotController::EndAttack() { isAttacking_ = false; }

// Copies the flag as it stands, so the animator sees false only if EndAttack ran before.
void BotController::AnimationEndedAttack() {
    if (BotAnimControl* anim = animationController.get())
        if (eng::Animator* a = anim->animator.get()) a->SetBool(IS_ATTACKING, isAttacking_);
}

void BotController::AnimationMove() {
    if (SoundHandler* sound = soundHandler.get())
        if (const Entity* own = entity.get(); own && own->data) sound->PlaySFX(own->data->movingClip.get(), 1);
}

void BotController::AnimationMechanic() {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlaySFX(SFX::mechanicSfx, 1, 0);
}

void BotController::AnimationAttackStart() { eng::Log::Error("attack start"); }
void BotController::AnimationSpecial() { eng::Log::Info("special"); }
void BotController::AnimationSpecialStart() { eng::Log::Info("special start"); }
void BotController::AnimationSpecialEnded() { eng::Log::Info("special ended"); }

// Only halts the walk. The entity's own OnDead follows separately, when the death animation's end
// event reaches the controller's OnDead.
void BotController::Dead() {
    if (MovementComponent* move = movement.get()) move->StopImmediately();
}

void BotController::OnDead() {
    if (Entity* own = entity.get()) own->OnDead();
}

void SetFrozen(Controller& bot, MovementComponent* movement, bool frozen) {
    // Set before the movement check, so a bot with no movement component still counts as frozen.
    bot.isFreezing = frozen;
    if (!movement) return;
    if (frozen) movement->Freeze();
    else movement->UnFreeze();
}

void BotController::Freeze() { SetFrozen(*this, movement.get(), true); }
void BotController::UnFreeze() { SetFrozen(*this, movement.get(), false); }

}  // namespace Orvan::Kel::FPS
