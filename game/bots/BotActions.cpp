/*
 * Implements bot attacks as actions that DoAction starts and Resume then polls, true meaning still
 * running. Kinds built on BotAttackAction trigger the bot's animation and last while its attacking
 * flag is up; NextBotActionSO waits on the clock and attacks at the end. Clone copies a kind's own
 * fields on top of the base's, and Describe binds them to asset data.
 */
#include "game/bots/BotActions.h"

#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/services/AssetSchema.h"
#include "game/bots/BotController.h"
#include "game/bots/NextBotController.h"
#include "game/characters/Entity.h"

namespace Orvan::Kel::FPS {

// Null when the controller is missing or of another kind, so callers test the result.
BotController* BotAttackAction::Bot() const { return dynamic_cast<BotController*>(controller); }

bool BotAttackAction::Resume() {
    const BotController* bot = Bot();
    if (bot && bot->IsAttacking()) return true;
    // Reached without a bot as well, so such an action ends at its first Resume instead of
    // hanging.
    EndAction();
    return false;
}

void BotActionSO::Clone(const ActionSO& a) {
    ActionSO::Clone(a);
    // A source of another kind leaves actionName as it was.
    if (const auto* same = dynamic_cast<const BotActionSO*>(&a)) actionName = same->actionName;
}

void BotActionSO::DoAction() {
    BotController* bot = Bot();
    if (!bot) return;
    if (const Entity* target = bot->target.get()) {
        eng::Vector3 toward = target->transform().position() - bot->transform().position();
        // Keeps the turn level: a target at offset (3, 5, 4) gives (3, 0, 4). One straight
        // overhead gives zero length, which the next check skips because it has no direction to
        // face.
        toward.y = 0;
        if (toward.sqrMagnitude() > 1e-8f) bot->transform().SetRotation(eng::Quaternion::LookRotation(toward));
    }
    bot->OnAttack(actionName);
}

void BlockManActionSO::DoAction() {
    if (BotController* bot = Bot()) bot->OnAttack();
}

void BlockZombieActionSO::Clone(const ActionSO& a) {
    ActionSO::Clone(a);
    if (const auto* same = dynamic_cast<const BlockZombieActionSO*>(&a)) timeAction = same->timeAction;
}

void TitanBeaconLaserAttackSO::Clone(const ActionSO& a) {
    ActionSO::Clone(a);
    if (const auto* same = dynamic_cast<const TitanBeaconLaserAttackSO*>(&a)) timeAction = same->timeAction;
}

void TitanBeaconLaserAttackSO::DoAction() {
    if (BotController* bot = Bot()) bot->Special();
}

void NextBotActionSO::Clone(const ActionSO& a) {
    ActionSO::Clone(a);
    if (const auto* same = dynamic_cast<const NextBotActionSO*>(&a)) timeAction = same->timeAction;
}

// An absolute time: started at 12.5 with timeAction 1, Resume keeps returning true until 13.5.
void NextBotActionSO::DoAction() { resumeAt_ = eng::Time::time() + timeAction; }

bool NextBotActionSO::Resume() {
    if (eng::Time::time() < resumeAt_) return true;
    if (auto* bot = dynamic_cast<NextBotController*>(controller)) bot->OnAttack();
    EndAction();
    return false;
}

void RegisterBotActionKinds() {
    eng::AssetKinds::Register<ActionSO>("ActionSO");
    eng::AssetKinds::Register<BotActionSO>("BotActionSO");
    eng::AssetKinds::Register<BlockManActionSO>("BlockManActionSO");
    eng::AssetKinds::Register<BlockZombieActionSO>("BlockZombieActionSO");
    eng::AssetKinds::Register<TitanBeaconLaserAttackSO>("TitanBeaconLaserAttackSO");
    eng::AssetKinds::Register<NextBotActionSO>("NextBotActionSO");
    eng::AssetKinds::Register<ActionHolderSO>("ActionHolderSO");
    eng::AssetKinds::Register<BotActionHolderSO>("BotActionHolderSO");
}

void BotActionSO::Describe(eng::AssetSchema<BotActionSO>& s) {
    s.base<ActionSO>();
    s.field("actionName", &BotActionSO::actionName);
}

void BlockManActionSO::Describe(eng::AssetSchema<BlockManActionSO>& s) {
    s.base<ActionSO>();
    // The default repeats the member's initialiser in the header; change both together.
    s.field("numAttackAnim", &BlockManActionSO::numAttackAnim, 2);
}

void BlockZombieActionSO::Describe(eng::AssetSchema<BlockZombieActionSO>& s) {
    s.base<ActionSO>();
    s.field("timeAction", &BlockZombieActionSO::timeAction, 1.0f);
}

void TitanBeaconLaserAttackSO::Describe(eng::AssetSchema<TitanBeaconLaserAttackSO>& s) {
    s.base<ActionSO>();
    s.field("timeAction", &TitanBeaconLaserAttackSO::timeAction, 2.0f);
}

void NextBotActionSO::Describe(eng::AssetSchema<NextBotActionSO>& s) {
    s.base<ActionSO>();
    s.field("timeAction", &NextBotActionSO::timeAction, 1.0f);
}

}  // namespace Orvan::Kel::FPS
