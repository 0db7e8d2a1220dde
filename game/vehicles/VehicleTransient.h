#pragma once
#include "game/world/SimpleTransient.h"

namespace Orvan::Kel::FPS {

// A vehicle that drives through see-through portals: it crosses where its centre of mass does,
// its motion turned with it; what trails it in world space (the bike's chase view, a skid mark)
// turns or breaks with it, so the view does not swing round and no mark spans the two gates.
class VehicleTransient : public Portal::SimpleTransient {
public:
    VehicleTransient() { teleportOriginType = Portal::TeleportOriginType::RigibodyCenterOfMass; }

    void Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) override;
};

}  // namespace Orvan::Kel::FPS
