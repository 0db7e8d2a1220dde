#pragma once
#include "game/catalogue/ProjectileData.h"

namespace Orvan::Kel::Monet {

// A thrown charge: its fuse instead of a hit.
class GrenadeData : public ProjectileData {
public:
    float timeToExplode = 3;

    static void Describe(eng::AssetSchema<GrenadeData>& s);
};

}  // namespace Orvan::Kel::Monet
