#pragma once
#include "engine/math/Vector3.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

namespace Orvan::Kel::FPS {

// Where a held weapon sits in each pose, and the extra offset an action animation blends in:
// locations in metres, rotations in degrees.
class ItemOffsetData : public eng::Asset {
public:
    eng::Vector3 standingLocation, standingRotation;
    eng::Vector3 aimingLocation, aimingRotation;
    eng::Vector3 runningLocation, runningRotation;
    eng::Vector3 crouchingLocation, crouchingRotation;
    eng::Vector3 actionLocation, actionRotation;

    static void Describe(eng::AssetSchema<ItemOffsetData>& s);
};

}  // namespace Orvan::Kel::FPS
