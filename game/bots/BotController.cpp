#include "game/bots/BotController.h"

#include <algorithm>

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
#include "game/audio/SoundPrefab.h"
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotThinking.h"
#include "game/bots/BotVoices.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/world/PortalTransition.h"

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

bool BotController::CanSearch() {
    const float now = eng::Time::time();
    if (now < updateTargetTimer) return false;
    // Phased like the path refresh: a crowd spawned in one frame spreads its searches.
    updateTargetTimer = now + (updateTargetTimer == 0 ? eng::Random::Range(0.0f, timeUpdateTarget) : timeUpdateTarget);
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

// Measured to the target, in the line of sight from the bot's eye: the first body the query
// returns may be anyone in reach, and a ranged bot measuring to that walked into melee.
float BotController::GetDistanceTarget() {
    const Entity* own = entity.get();
    Entity* chased = target.get();
    if (!own || !chased) return OUT_OF_REACH;
    const float reach = MinRange();
    const eng::Vector3 position = transform().position();
    const eng::Collider* aimed = chased->OwnCollider();
    if (!aimed || aimed == bounding.get()) return OUT_OF_REACH;
    // Most of a crowd chases targets far off: their box alone, with a centimetre of slack for
    // rounding, tells that the sphere cannot touch them.
    if (aimed->bounds().SqrDistance(position) > (reach + REACH_SLACK) * (reach + REACH_SLACK)) return OUT_OF_REACH;
    eng::Physics::OverlapSphere(position, reach, cols, own->targetLayer);
    if (std::find(cols.begin(), cols.end(), aimed) == cols.end()) return OUT_OF_REACH;
    const eng::Vector3 eye = position + eng::Vector3::up * EYE_HEIGHT;
    const eng::Vector3 toward = aimed->transform().position() + eng::Vector3::up * EYE_HEIGHT - eye;
    const eng::Vector3 direction = toward.sqrMagnitude() > 0 ? toward.normalized() : eng::Vector3::zero;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(eye, direction, hit, reach, own->targetLayer)) return OUT_OF_REACH;
    if (!hit.collider || !chased->IsHitBy(*hit.collider)) return OUT_OF_REACH;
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

// It faces what it chases while it attacks too: a ranged bot in reach stands where it is, and
// would shoot its lasers past the target's side.
void BotController::ActionToTarget() {
    Entity* chased = target.get();
    if (!chased) return;
    // It faces the way it goes, which may be through a portal.
    eng::Vector3 before, goal = chased->transform().position();
    Portal::PortalTransition::Route(transform().position(), goal, before, goal);
    const eng::Vector3 toward = goal - transform().position();
    if (toward.sqrMagnitude() > 1e-8f) targetQuaternion = eng::Quaternion::LookRotation(toward, transform().up());
    if (StopToAttack(actionHolder.get(), movement.get(), GetDistanceTarget())) return;
    if (MovementComponent* move = movement.get()) move->MoveTarget(chased->transform().position());
}

void BotController::CrossFadeOverlay(std::string_view state) {
    if (BotAnimControl* anim = animationController.get()) anim->CrossFadeOverlay(state, ATTACK_FADE);
}

const Monet::CharacterData* BotController::Data() const {
    const Entity* own = entity.get();
    return own ? own->data : nullptr;
}

void BotController::PlayVoice(eng::AudioClip* clip) { BotVoices::Play(soundHandler.get(), clip); }

void BotController::OnAttack() {
    isAttacking_ = true;
    if (const Monet::CharacterData* data = Data()) PlayVoice(data->GetPreAttackClip());
    CrossFadeOverlay(eng::Random::Range(0, 2) == 0 ? "Attack 1" : "Attack 2");
}

void BotController::OnAttack(std::string_view animName) {
    if (const Monet::CharacterData* data = Data()) PlayVoice(data->GetPreAttackClip());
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
    if (eng::Vector3::Distance(victim->transform().position(), transform().position()) >= MinRange()) return;
    if (own->data) PlayVoice(own->data->GetAttackClip());
    victim->GetDmg(*own);
}

void BotController::EndAttack() { isAttacking_ = false; }

// Copies the flag as it stands, so the animator sees false only if EndAttack ran before.
void BotController::AnimationEndedAttack() {
    if (BotAnimControl* anim = animationController.get())
        if (eng::Animator* a = anim->animator.get()) a->SetBool(IS_ATTACKING, isAttacking_);
}

void BotController::AnimationMove() {
    if (const Monet::CharacterData* data = Data()) PlayVoice(data->movingClip.get());
}

// The catalogue's clip, from the bot like its other sounds.
void BotController::AnimationMechanic() {
    if (const SoundManager* manager = SoundManager::Instance.get())
        if (manager->soundPrefab) PlayVoice(manager->soundPrefab->GetClip(SFX::mechanicSfx));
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
