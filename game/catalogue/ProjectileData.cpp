/*
 * Binds the data keys of a projectile's tuning to its members; the cast distance default repeats
 * the initialiser in the class, so keep the two equal.
 */
#include "game/catalogue/ProjectileData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void ProjectileData::Describe(eng::AssetSchema<ProjectileData>& s) {
    s.field("speed", &ProjectileData::speed);
    s.field("dmg", &ProjectileData::dmg);
    s.field("deactiveTime", &ProjectileData::deactiveTime);
    s.field("castDistance", &ProjectileData::castDistance, 10.0f);
    s.field("impactFxId", &ProjectileData::impactFxId);
    s.optional("impactClip", &ProjectileData::impactClip);
}

}  // namespace Orvan::Kel::Monet
