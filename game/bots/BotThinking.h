#pragma once
#include "game/characters/ActionSO.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

// One frame of a chasing bot's mind, common to every kind: the running action goes on; when none
// runs it measures its reach, chooses its target and walks to it or attacks; without a target it
// stands. Frozen or dead, it thinks nothing.
template <class Bot>
void Think(Bot& bot) {
    ActionHolderSO* holder = bot.actionHolder.get();
    if (holder) holder->Resume();
    if (bot.isFreezing || bot.IsDead()) return;
    if (!holder || !holder->isActivating) {
        if (holder) holder->CalculateMinRange();
        bot.LookTarget();
        bot.ActionToTarget();
    }
    if (!bot.target) {
        bot.inputData.axisMove = {};
        bot.inputData.sprint = false;
    }
    if (MovementComponent* move = bot.movement.get()) move->UpdateControl(bot.inputData);
}

}  // namespace Orvan::Kel::FPS
