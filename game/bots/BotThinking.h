#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/ActionSO.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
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
    // Spawned inside geometry or pushed off the map, it would fall for good, chasing: it dies
    // there and goes back to its pool at once, since no one sees it die.
    if (bot.transform().position().y < GameUtility::OUT_OF_WORLD_HEIGHT) {
        if (Entity* own = bot.entity.get()) own->GetDmg(own->currentHp, nullptr);
        if (bot.gameObject().activeSelf()) bot.OnDead();
        return;
    }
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
