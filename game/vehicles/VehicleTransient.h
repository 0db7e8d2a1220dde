#pragma once
#include "engine/core/Ref.h"
#include "game/world/SimpleTransient.h"

namespace Orvan::Kel::FPS {

// A vehicle that drives through see-through portals: it crosses where its centre of mass does,
// its motion turned with it; what trails it in world space (the bike's chase view, a skid mark)
// turns or breaks with it, so the view does not swing round and no mark spans the two gates.
// A chase view still short of the exit's surface is seen from where it trails, before the
// entry, looking through it: from behind the exit the surface would hide the vehicle.
class VehicleTransient : public Portal::SimpleTransient {
public:
    VehicleTransient() { teleportOriginType = Portal::TeleportOriginType::RigibodyCenterOfMass; }

    void Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) override;
    void OnDisable() override;

private:
    void TrailThroughEntry();
    void Forget();

    eng::Ref<eng::Transform> entry_, exit_;  // the last crossing's, while the view trails through it
};

}  // namespace Orvan::Kel::FPS
