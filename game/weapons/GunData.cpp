/*
 * Maps the named entries of a firearm record to GunData's members, after those of the weapon it
 * builds on.
 */
#include "game/weapons/GunData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void GunData::Describe(eng::AssetSchema<GunData>& s) {
    s.base<WeaponData>();
    // The third argument of these five entries equals the member's initial value in the header, so
    // change both together.
    s.field("totalInMag", &GunData::totalInMag, 30);
    s.field("totalMag", &GunData::totalMag, 3);
    s.field("amountOnReload", &GunData::amountOnReload, 30);
    s.field("projectileID", &GunData::projectileID, 1);
    s.field("projectileSpeed", &GunData::projectileSpeed, 30.0f);
    s.optional("autoReload", &GunData::autoReload);
    s.optional("recoilData", &GunData::recoilData);
    s.optional("recoilDataCamera", &GunData::recoilDataCamera);
    s.optional("canAim", &GunData::canAim);
    s.optional("isHardRecoil", &GunData::isHardRecoil);
    s.optional("shotClip", &GunData::shotClip);
    s.optional("specialClip", &GunData::specialClip);
    s.optional("loadedClip", &GunData::loadedClip);
    s.optional("loadinClip", &GunData::loadinClip);
    s.optional("loadoutClip", &GunData::loadoutClip);
}

}  // namespace Orvan::Kel::Monet
