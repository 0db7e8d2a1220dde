/*
 * Renews a character's own copy of its attacks and answers whether it is dead, counting a missing
 * entity as dead.
 */
#include "game/characters/Controller.h"

#include "game/characters/Entity.h"

namespace Orvan::Kel::FPS {

Controller::~Controller() = default;

void Controller::CopyActionHolder() {
    // Cancelling first lets the old copy's actionEnd callback run before Renew or reset discards
    // it.
    if (actionHolder) actionHolder->Cancel();
    if (actionHolderAsset) ActionHolderSO::Renew(actionHolder, *actionHolderAsset, *this);
    else actionHolder.reset();
}

bool Controller::IsDead() const {
    const Entity* own = entity.get();
    return !own || own->currentHp <= 0;
}

}  // namespace Orvan::Kel::FPS
