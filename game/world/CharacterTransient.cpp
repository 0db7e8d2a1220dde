#include "game/world/CharacterTransient.h"

#include "engine/core/Transform.h"
#include "game/player/HumanController.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::Portal {

eng::Vector3 CharacterTransient::Position() const {
    const eng::Transform* crossing = eye.get();
    return crossing ? crossing->position() : SimpleTransient::Position();
}

void CharacterTransient::Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) {
    const eng::Quaternion turn = rotation * eng::Quaternion::Inverse(transform().rotation());
    SimpleTransient::Teleport(position, rotation, entry, exit);
    // The look eases toward where it was last turned: it must be turned, not only the body.
    if (auto* human = GetComponent<FPS::HumanController>()) human->Look(rotation);
    if (auto* movement = GetComponent<FPS::MovementComponent>()) movement->Teleported(turn);
}

}  // namespace Orvan::Kel::Portal
