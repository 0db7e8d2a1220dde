#pragma once
#include <memory>
#include <string>

#include "game/characters/ActionSO.h"

namespace Orvan::Kel::FPS {

class BotController;

// The attack kinds a BotController plays: each starts an animation and lasts until the
// animation's end event lowers the bot's IsAttacking.
class BotAttackAction : public ActionSO {
public:
    bool Resume() override;

protected:
    BotController* Bot() const;
};

// Plays a named animator state, turned to the target first.
class BotActionSO : public BotAttackAction {
public:
    std::string actionName;

    void Clone(const ActionSO& a) override;
    void DoAction() override;

    static void Describe(eng::AssetSchema<BotActionSO>& s);

protected:
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<BotActionSO>(); }
};

// Plays one of the bot's own "Attack " states at random.
class BlockManActionSO : public BotAttackAction {
public:
    int numAttackAnim = 2;

    void DoAction() override;

    static void Describe(eng::AssetSchema<BlockManActionSO>& s);

protected:
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<BlockManActionSO>(); }
};

class BlockZombieActionSO : public BlockManActionSO {
public:
    float timeAction = 1;

    void Clone(const ActionSO& a) override;

    static void Describe(eng::AssetSchema<BlockZombieActionSO>& s);

protected:
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<BlockZombieActionSO>(); }
};

// Plays the bot's "Special" state.
class TitanBeaconLaserAttackSO : public BotAttackAction {
public:
    float timeAction = 2;

    void Clone(const ActionSO& a) override;
    void DoAction() override;

    static void Describe(eng::AssetSchema<TitanBeaconLaserAttackSO>& s);

protected:
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<TitanBeaconLaserAttackSO>(); }
};

// A next bot's catch: `timeAction` seconds after it starts, the bot's OnAttack.
class NextBotActionSO : public ActionSO {
public:
    float timeAction = 1;

    void Clone(const ActionSO& a) override;
    void DoAction() override;
    bool Resume() override;

    static void Describe(eng::AssetSchema<NextBotActionSO>& s);

protected:
    std::unique_ptr<ActionSO> NewOfKind() const override { return std::make_unique<NextBotActionSO>(); }
};

// Makes the action kinds and holders known to the data assets.
void RegisterBotActionKinds();

}  // namespace Orvan::Kel::FPS
