#pragma once
#include "engine/core/Ref.h"
#include "game/world/SimpleTransient.h"

namespace Orvan::Kel::Portal {

// A walking character that crosses see-through portals: its look and the way it walks turn with
// it. The player crosses where its eye does, so the view goes through the surface in one frame.
class CharacterTransient : public SimpleTransient {
public:
    eng::Ref<eng::Transform> eye;  // the crossing point; the pivot when not wired

    void Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) override;
    eng::Vector3 Position() const override;
};

}  // namespace Orvan::Kel::Portal
