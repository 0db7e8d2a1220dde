#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/services/Asset.h"
#include "engine/services/AssetRef.h"
#include "engine/services/AssetSchemaFwd.h"

namespace Orvan::Kel::FPS {

class Controller;
class ActionHolderSO;

// One attack a kind of bot can make: its reach, priority, cool-down and the odds it is picked.
// The authored asset is shared; each bot plays a private copy made by InitNew.
//
// The routine playing an action is stepped by its holder once a frame (Resume) instead of being
// a coroutine, so starting an attack allocates nothing at crowd scale.
class ActionSO : public eng::Asset {
public:
    bool isActivating = false;
    int priority = 0;
    float rateAttack = 100;  // percent
    float range = 5;
    float cdTime = 0;
    std::function<void()> endAction;
    float timerCoolDown = 0;
    Controller* controller = nullptr;
    ActionHolderSO* holder = nullptr;  // the copy this copy belongs to
    bool c = false;                    // the routine is running

    virtual std::unique_ptr<ActionSO> InitNew(Controller& owner) const;
    virtual void Clone(const ActionSO& a);
    virtual bool CanUse() const;
    virtual void Action(std::function<void()> endAttackAction);
    virtual float GetRange() const { return range; }
    // Runs the routine up to its first wait.
    virtual void DoAction();
    virtual void EndAction();
    virtual void CancelAction();
    // Resumes the routine once a frame; false once it has finished.
    virtual bool Resume();
    // Back to how InitNew leaves a copy: not running and not cooling down.
    void Reset();

    static void Describe(eng::AssetSchema<ActionSO>& s);

protected:
    // A copy of this action's own kind, before its fields are copied.
    virtual std::unique_ptr<ActionSO> NewOfKind() const { return std::make_unique<ActionSO>(); }

    float resumeAt_ = 0;  // the base routine's wait
};

// The attacks a kind of bot carries, in authored order, and the choice among them.
class ActionHolderSO : public eng::Asset {
public:
    static constexpr float MAX_MIN_RANGE = 1000;

    std::vector<eng::AssetRef<ActionSO>> actions;  // authored list; the copy fills actionList
    std::vector<std::unique_ptr<ActionSO>> actionList;
    std::vector<ActionSO*> canActions;
    float maxRange = 0;
    float minRange = 2;
    bool isActivating = false;
    ActionSO* selectedAction = nullptr;
    Controller* controller = nullptr;
    std::function<void()> actionEnd;
    const ActionHolderSO* source = nullptr;  // what this copy was made from

    virtual ~ActionHolderSO();

    virtual const std::vector<ActionSO*>& GetListAttackCanUse(float distance);
    virtual std::unique_ptr<ActionHolderSO> InitNew(Controller& owner) const;
    virtual void Clone(const ActionHolderSO& a, Controller& owner);
    virtual void CalculateMinRange();
    virtual bool CanAction() const;
    virtual void ActionEnd();
    virtual void ActionNoRange();
    virtual void Action();
    virtual void Cancel();

    // Steps the running action's routine; the owner calls it once a frame.
    void Resume();
    // A fresh copy for `owner`: this one reset when it was made from `a` already (a pooled bot
    // spawned again allocates nothing), else a new one.
    static void Renew(std::unique_ptr<ActionHolderSO>& copy, const ActionHolderSO& a, Controller& owner);

    static void Describe(eng::AssetSchema<ActionHolderSO>& s);

protected:
    virtual std::unique_ptr<ActionHolderSO> NewOfKind() const { return std::make_unique<ActionHolderSO>(); }
    void Start(std::vector<ActionSO*>& candidates);
};

// The holder bots carry; its copies are bot holders too.
class BotActionHolderSO : public ActionHolderSO {
public:
    static void Describe(eng::AssetSchema<BotActionHolderSO>& s);

protected:
    std::unique_ptr<ActionHolderSO> NewOfKind() const override { return std::make_unique<BotActionHolderSO>(); }
};

}  // namespace Orvan::Kel::FPS
