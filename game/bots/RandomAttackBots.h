#pragma once
#include "game/bots/BotAnimControl.h"
#include "game/bots/BotController.h"

namespace Orvan::Kel::FPS {

// Bots whose attack is one of their own "Attack " states drawn at random, played straight away
// without the pre-attack clip.
class RandomAttackBot : public BotController {
public:
    using BotController::OnAttack;

protected:
    // "Attack 1" to "Attack `count`", each as likely.
    void PlayRandomAttack(int count);
};

// The common bot as it is: a pre-attack shout, then "Attack 1" or "Attack 2".
class BrawlerController : public BotController {};

class LensmanController : public RandomAttackBot {
public:
    using RandomAttackBot::OnAttack;
    void OnAttack() override { PlayRandomAttack(2); }
};

class BlockZombieController : public RandomAttackBot {
public:
    using RandomAttackBot::OnAttack;
    void OnAttack() override { PlayRandomAttack(2); }
};

// A block man knows more moves than the others.
class BlockManController : public RandomAttackBot {
public:
    int numAttack = 6;

    using RandomAttackBot::OnAttack;
    void OnAttack() override { PlayRandomAttack(numAttack); }
};

// The block zombie's animator feed, as any bot's.
class BlockZombieAnimControl : public BotAnimControl {};

}  // namespace Orvan::Kel::FPS
