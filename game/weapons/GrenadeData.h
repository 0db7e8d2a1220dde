#pragma once
#include "game/catalogue/ProjectileData.h"

namespace Orvan::Kel::Monet {

// A thrown charge: its fuse instead of a hit.
class GrenadeData : public ProjectileData {
public:
    float timeToExplode = 3;

    static void Describe(eng::AssetSchema<GrenadeData>& s) {
        s.base<ProjectileData>();
        s.field("timeToExplode", &GrenadeData::timeToExplode, 3.0f);
    }
};

}  // namespace Orvan::Kel::Monet
