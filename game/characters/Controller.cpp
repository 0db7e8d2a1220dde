#include "game/characters/Controller.h"

#include "game/characters/Entity.h"

namespace Orvan::Kel::FPS {

bool Controller::IsDead() const {
    const Entity* own = entity.get();
    return !own || own->currentHp <= 0;
}

}  // namespace Orvan::Kel::FPS
