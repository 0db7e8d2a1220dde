/*
 * Runs a chasing bot without an animator: BatchUpdate calls Think, which comes back here to
 * LookTarget for the nearest enemy and then to ActionToTarget to face it and attack or walk. The
 * forward ray in GetDistanceTarget serves twice, once to decide whether an attack may start and
 * again in OnAttack to decide whether it lands. SetUp clears what a former life left behind.
 */
#include "game/bots/NextBotController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/BotThinking.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

void NextBotController::Awake() {
    if (!entity) entity = GetComponent<Entity>();
    if (!movement) movement = GetComponent<MovementComponent>();
    // Comes after the lookups, since SetUp may unfreeze the bot and that needs `movement`.
    SetUp();
}

void NextBotController::SetUp() {
    trans = &transform();
    CopyActionHolder();
    inputData = InputData();
    target.reset();
    isAttacking_ = false;
    if (isFreezing) UnFreeze();
}

float NextBotController::MinRange() const { return actionHolder ? actionHolder->minRange : 1; }

// No animator to feed: the chase is all.
void NextBotController::BatchUpdate(float) { Think(*this); }

void NextBotController::LookTarget() {
    if (!BotController::PlayerReady()) {
        // Stops only on the frame the target is lost, while `target` is still set; later frames
        // without one skip it.
        if (target && movement) movement->StopImmediately();
        target.reset();
        return;
    }
    const Entity* own = GetComponent<Entity>();
    if (!own) return;
    Entity* nearest = BotController::FindNearestEnemy(*own, transform().position());
    if (!nearest && target && movement) movement->StopImmediately();
    target = nearest;
}

// Straight ahead only: the bot faces its target while it runs.
float NextBotController::GetDistanceTarget() {
    const Entity* own = entity.get();
    if (!own || !target) return BotController::OUT_OF_REACH;
    const eng::Vector3 eye = transform().position() + eng::Vector3::up * BotController::EYE_HEIGHT;
    eng::RaycastHit hit;
    // The ray is only MinRange long, and its first hit must belong to the target, so another
    // collider on the target layer in between puts it out of reach.
    if (!eng::Physics::Raycast(eye, transform().forward(), hit, MinRange(), own->targetLayer))
        return BotController::OUT_OF_REACH;
    if (!hit.collider || !target->IsHitBy(*hit.collider)) return BotController::OUT_OF_REACH;
    // Measured from the bot's origin, not the eye: with an eye height of 1, a level hit 2.4 ahead
    // gives 2.6.
    return eng::Vector3::Distance(transform().position(), hit.point);
}

void NextBotController::ActionToTarget() {
    Entity* chased = target.get();
    if (!chased) return;
    const eng::Vector3 toward = chased->transform().position() - transform().position();
    // A target on the same spot, within 0.0001, gives no direction to look along, so the old
    // facing stays.
    if (toward.sqrMagnitude() > 1e-8f) {
        targetQuaternion = eng::Quaternion::LookRotation(toward, transform().up());
        // The turn has to come before GetDistanceTarget, whose ray follows the body's forward
        // axis.
        Look(targetQuaternion);
    }
    if (StopToAttack(actionHolder.get(), movement.get(), GetDistanceTarget())) return;
    if (MovementComponent* move = movement.get()) move->MoveTarget(chased->transform().position());
}

void NextBotController::Attack() {
    isAttacking_ = true;
    eng::Log::Error("nextbot attack ");
}

void NextBotController::OnAttack() {
    eng::Log::Error("nextbot on attack");
    Entity* own = entity.get();
    Entity* caught = target.get();
    // Reach is measured afresh, so a target that has left it since the attack began takes no
    // damage.
    if (own && caught && GetDistanceTarget() < MinRange()) caught->GetDmg(*own);
}

void NextBotController::AnimationEndedAttack() { isAttacking_ = false; }

void NextBotController::Dead() {
    if (MovementComponent* move = movement.get()) move->StopImmediately();
    OnDead();
    // Hiding comes last, after the movement is stopped and the entity told.
    Hide();
}

void NextBotController::OnDead() {
    if (Entity* own = entity.get()) own->OnDead();
}

void NextBotController::Freeze() { SetFrozen(*this, movement.get(), true); }
void NextBotController::UnFreeze() { SetFrozen(*this, movement.get(), false); }

void NextBotController::Teleport(eng::Vector3 pos) {
    // The object is inactive while it moves; switching it on again lets MovementBotAStar's
    // OnEnable drop the path from the old place.
    Hide();
    transform().SetPosition(pos);
    Show();
}

void NextBotController::Hide() { gameObject().SetActive(false); }
void NextBotController::Show() { gameObject().SetActive(true); }

// Upright: only the turn about the vertical counts.
void NextBotController::Look(eng::Quaternion l) {
    l.x = 0;
    l.z = 0;
    // A rotation with neither y nor w left cannot be normalised and is ignored. Otherwise (0.5,
    // 0.5, 0.5, 0.5) becomes about (0, 0.707, 0, 0.707), a quarter turn.
    if (l.y * l.y + l.w * l.w > 0) transform().SetRotation(l.normalized());
}

}  // namespace Orvan::Kel::FPS
