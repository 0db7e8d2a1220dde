#pragma once
#include "engine/services/AssetRef.h"
#include "game/motion/RecoilData.h"
#include "game/weapons/WeaponData.h"

namespace Orvan::Kel::Monet {

// A firearm's magazine, round, recoil and sounds.
class GunData : public WeaponData {
public:
    int totalInMag = 30;      // magazine size
    int totalMag = 3;         // magazines carried, the loaded one counted
    int amountOnReload = 30;  // rounds a full reload puts in
    int projectileID = 1;     // projectile number in the pool
    float projectileSpeed = 30;
    bool autoReload = false;
    eng::AssetRef<FPS::RecoilData> recoilData;        // the held weapon's kick
    eng::AssetRef<FPS::RecoilData> recoilDataCamera;  // the view's kick
    bool canAim = false;
    bool isHardRecoil = false;
    eng::NamedRef<eng::AudioClip> shotClip;
    eng::NamedRef<eng::AudioClip> specialClip;
    eng::NamedRef<eng::AudioClip> loadedClip;   // a full reload
    eng::NamedRef<eng::AudioClip> loadinClip;   // one batch of rounds in
    eng::NamedRef<eng::AudioClip> loadoutClip;  // the magazine out

    const FPS::RecoilData* RecoilData() const { return recoilData.get(); }
    const FPS::RecoilData* RecoilDataCamera() const { return recoilDataCamera.get(); }

    static void Describe(eng::AssetSchema<GunData>& s) {
        s.base<WeaponData>();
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
};

}  // namespace Orvan::Kel::Monet
