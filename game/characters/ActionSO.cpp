/*
 * Runs a bot's attacks, from shared authored assets to private copies that hold the running state.
 * The owner asks the holder for the attacks usable at a distance, checks CanAction and calls
 * Action, which picks one and starts it. Resume then steps the routine once a frame, and EndAction
 * starts the cool-down and reports back through the holder's ActionEnd to the owner's callback.
 * Cancelling takes a shorter way that starts no cool-down.
 */
#include "game/characters/ActionSO.h"

#include "engine/services/AssetSchema.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/characters/Controller.h"

namespace Orvan::Kel::FPS {

// NewOfKind is virtual, so a derived action is copied as its own type. The controller is set
// before Clone and can be used there, but `holder` is filled in only after this returns.
std::unique_ptr<ActionSO> ActionSO::InitNew(Controller& owner) const {
    std::unique_ptr<ActionSO> copy = NewOfKind();
    copy->controller = &owner;
    copy->Clone(*this);
    return copy;
}

// Only authored values are copied; the running state keeps its defaults, so a new copy is idle and
// off cool-down. A derived kind with more fields has to copy them in its override.
void ActionSO::Clone(const ActionSO& a) {
    priority = a.priority;
    cdTime = a.cdTime;
    rateAttack = a.rateAttack;
    range = a.range;
}

bool ActionSO::CanUse() const { return eng::Time::time() > timerCoolDown && !isActivating; }

// The flags go up before DoAction because a routine may end within that very call; set afterwards,
// they would undo what EndAction cleared and leave the bot busy.
void ActionSO::Action(std::function<void()> endAttackAction) {
    endAction = std::move(endAttackAction);
    if (holder) {
        holder->isActivating = true;
        holder->selectedAction = this;
    }
    isActivating = true;
    c = true;
    DoAction();
}

// Only the kinds are authored; the base waits and never ends itself.
void ActionSO::DoAction() { resumeAt_ = eng::Time::time() + 0.1f; }

bool ActionSO::Resume() { return eng::Time::time() < resumeAt_; }

// The cool-down counts from the end of the action: ending at 10 s with a `cdTime` of 3 makes it
// usable again just after 13 s.
void ActionSO::EndAction() {
    c = false;
    timerCoolDown = eng::Time::time() + cdTime;
    if (holder) holder->isActivating = false;
    isActivating = false;
    // The callback may start another action that stores a new `endAction`, so the old one is moved
    // out and the member cleared before the call.
    std::function<void()> callback = std::move(endAction);
    endAction = nullptr;
    if (callback) callback();
}

void ActionSO::Reset() {
    isActivating = false;
    c = false;
    timerCoolDown = 0;
    endAction = nullptr;
}

// The stored callback is dropped without being called, and the cool-down timer is left as it was.
void ActionSO::CancelAction() {
    c = false;
    if (holder) holder->isActivating = false;
    isActivating = false;
    endAction = nullptr;
}

ActionHolderSO::~ActionHolderSO() = default;

std::unique_ptr<ActionHolderSO> ActionHolderSO::InitNew(Controller& owner) const {
    std::unique_ptr<ActionHolderSO> copy = NewOfKind();
    copy->Clone(*this, owner);
    return copy;
}

void ActionHolderSO::Renew(std::unique_ptr<ActionHolderSO>& copy, const ActionHolderSO& a, Controller& owner) {
    // A copy is reused only for the same asset and the same owner, since its actions point at that
    // controller. Reuse does not read the authored values again.
    if (!copy || copy->source != &a || copy->controller != &owner) {
        copy = a.InitNew(owner);
        return;
    }
    for (const auto& action : copy->actionList) action->Reset();
    copy->canActions.clear();
    copy->isActivating = false;
    copy->selectedAction = nullptr;
    copy->actionEnd = nullptr;
    // This must follow the resets, because the result depends on which actions are off cool-down.
    copy->CalculateMinRange();
}

void ActionHolderSO::Clone(const ActionHolderSO& a, Controller& owner) {
    controller = &owner;
    source = &a;
    canActions.clear();
    actionList.clear();
    actions = a.actions;
    if (a.maxRange != 0) maxRange = a.maxRange;
    canActions.reserve(a.actions.size());
    actionList.reserve(a.actions.size());
    for (const eng::AssetRef<ActionSO>& action : a.actions) {
        // Empty references are skipped, so `actionList` can be shorter than `actions` and the
        // indices need not match.
        if (!action) continue;
        actionList.push_back(action->InitNew(owner));
        actionList.back()->holder = this;
    }
    CalculateMinRange();
    // An unset maximum takes the reach just computed: one action of range 5 and a `maxRange` of 0
    // give 5 for both.
    if (maxRange < minRange) maxRange = minRange;
}

// The first action's reach counts even while it cools down; later ones only when usable.
void ActionHolderSO::CalculateMinRange() {
    if (actionList.empty()) {
        minRange = 1;
        return;
    }
    // In spite of its name, `minRange` holds the longest reach: ranges 5 and 12 give 12, or 5
    // while the second cools down.
    float reach = actionList.front()->GetRange();
    for (size_t i = 1; i < actionList.size(); ++i) {
        const ActionSO& action = *actionList[i];
        if (action.GetRange() > reach && action.CanUse()) reach = action.GetRange();
    }
    minRange = std::min(reach, MAX_MIN_RANGE);
}

// The result is the holder's own `canActions`, which Action later draws from; the next call or
// ActionNoRange overwrites it.
const std::vector<ActionSO*>& ActionHolderSO::GetListAttackCanUse(float distance) {
    canActions.clear();
    for (const auto& action : actionList)
        if (distance <= action->GetRange() && action->CanUse()) canActions.push_back(action.get());
    if (canActions.size() < 2) return canActions;
    // Highest priority first, ties in list order; an insertion sort keeps that order without the
    // buffer a stable sort takes from the heap, and the lists are short.
    for (size_t i = 1; i < canActions.size(); ++i)
        for (size_t j = i; j > 0 && canActions[j]->priority > canActions[j - 1]->priority; --j)
            std::swap(canActions[j], canActions[j - 1]);
    // The best and the last stay; the lower ones between them go.
    for (size_t i = 1; i < canActions.size(); ++i)
        if (canActions[i]->priority < canActions.front()->priority) {
            // Priorities 5, 5, 3, 2, 1 become 5, 5, 1. When the first lower one is also the last,
            // the range is empty and nothing goes.
            canActions.erase(canActions.begin() + static_cast<std::ptrdiff_t>(i), canActions.end() - 1);
            break;
        }
    return canActions;
}

bool ActionHolderSO::CanAction() const {
    return !canActions.empty() && controller && !controller->IsDead() && !isActivating;
}

void ActionHolderSO::ActionEnd() {
    isActivating = false;
    std::function<void()> callback = std::move(actionEnd);
    actionEnd = nullptr;
    if (callback) callback();
}

// The front candidate is the favourite and `rateAttack` its odds: at 70, draws 0 to 70 keep it and
// 71 to 99 pick evenly among the others. A lone candidate is taken without a draw.
void ActionHolderSO::Start(std::vector<ActionSO*>& candidates) {
    if (candidates.empty()) return;
    ActionSO* chosen = candidates.front();
    if (candidates.size() >= 2 && chosen->rateAttack < 100) {
        const int draw = eng::Random::Range(0, 100);
        if (chosen->rateAttack < static_cast<float>(draw))
            chosen = candidates[static_cast<size_t>(eng::Random::Range(1, static_cast<int>(candidates.size())))];
    }
    chosen->Action([this] { ActionEnd(); });
}

void ActionHolderSO::Action() { Start(canActions); }

// Range, cool-down and priority are all ignored here, so the first authored action is the
// favourite.
void ActionHolderSO::ActionNoRange() {
    std::vector<ActionSO*>& all = canActions;
    all.clear();
    for (const auto& action : actionList) all.push_back(action.get());
    Start(all);
}

void ActionHolderSO::Cancel() {
    if (isActivating) {
        if (selectedAction) selectedAction->CancelAction();
        selectedAction = nullptr;
        isActivating = false;
    }
    // CancelAction drops the action's callback, so the owner is told from here, even when nothing
    // was running.
    ActionEnd();
}

void ActionHolderSO::Resume() {
    ActionSO* running = selectedAction;
    if (!running || !running->c) return;
    // Clearing `c` only stops the stepping; the activation flags stay up until EndAction or a
    // cancel.
    if (!running->Resume()) running->c = false;
}

void ActionSO::Describe(eng::AssetSchema<ActionSO>& s) {
    s.field("priority", &ActionSO::priority, 0);
    s.field("rateAttack", &ActionSO::rateAttack, 100.0f);
    s.field("range", &ActionSO::range, 5.0f);
    s.field("cdTime", &ActionSO::cdTime, 0.0f);
}

void ActionHolderSO::Describe(eng::AssetSchema<ActionHolderSO>& s) {
    // The data key is "actionList", but it fills `actions`; the member named `actionList` holds
    // the private copies that Clone makes.
    s.field("actionList", &ActionHolderSO::actions);
    s.field("maxRange", &ActionHolderSO::maxRange, 0.0f);
    s.field("minRange", &ActionHolderSO::minRange, 2.0f);
}

void BotActionHolderSO::Describe(eng::AssetSchema<BotActionHolderSO>& s) { s.base<ActionHolderSO>(); }

}  // namespace Orvan::Kel::FPS
