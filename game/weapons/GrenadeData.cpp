/*
 * Describes a grenade record to the asset schema: the projectile's fields first, then the fuse.
 */
#include "game/weapons/GrenadeData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void GrenadeData::Describe(eng::AssetSchema<GrenadeData>& s) {
    s.base<ProjectileData>();
    s.field("timeToExplode", &GrenadeData::timeToExplode, 3.0f);
}

}  // namespace Orvan::Kel::Monet
