#pragma once
#include "game/weapons/WeaponData.h"

namespace Orvan::Kel::Monet {

// A plain firearm's magazine, round and sounds.
class SimpleGunData : public WeaponData {
public:
    int totalInMag = 30;      // magazine size
    int totalMag = 3;         // magazines carried, the loaded one counted
    int amountOnReload = 30;  // rounds a full reload puts in
    int projectileID = 1;     // projectile number in the pool
    float projectileSpeed = 30;
    eng::NamedRef<eng::AudioClip> shotClip;
    eng::NamedRef<eng::AudioClip> loadedClip;  // a full reload
    eng::NamedRef<eng::AudioClip> loadinClip;  // one round in

    static void Describe(eng::AssetSchema<SimpleGunData>& s) {
        s.base<WeaponData>();
        s.field("totalInMag", &SimpleGunData::totalInMag, 30);
        s.field("totalMag", &SimpleGunData::totalMag, 3);
        s.field("amountOnReload", &SimpleGunData::amountOnReload, 30);
        s.field("projectileID", &SimpleGunData::projectileID, 1);
        s.field("projectileSpeed", &SimpleGunData::projectileSpeed, 30.0f);
        s.optional("shotClip", &SimpleGunData::shotClip);
        s.optional("loadedClip", &SimpleGunData::loadedClip);
        s.optional("loadinClip", &SimpleGunData::loadinClip);
    }
};

}  // namespace Orvan::Kel::Monet
