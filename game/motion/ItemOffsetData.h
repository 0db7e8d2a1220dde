#pragma once
#include "engine/math/Vector3.h"
#include "engine/services/AssetSchema.h"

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

    static void Describe(eng::AssetSchema<ItemOffsetData>& s) {
        s.optional("standingLocation", &ItemOffsetData::standingLocation);
        s.optional("standingRotation", &ItemOffsetData::standingRotation);
        s.optional("aimingLocation", &ItemOffsetData::aimingLocation);
        s.optional("aimingRotation", &ItemOffsetData::aimingRotation);
        s.optional("runningLocation", &ItemOffsetData::runningLocation);
        s.optional("runningRotation", &ItemOffsetData::runningRotation);
        s.optional("crouchingLocation", &ItemOffsetData::crouchingLocation);
        s.optional("crouchingRotation", &ItemOffsetData::crouchingRotation);
        s.optional("actionLocation", &ItemOffsetData::actionLocation);
        s.optional("actionRotation", &ItemOffsetData::actionRotation);
    }
};

}  // namespace Orvan::Kel::FPS
