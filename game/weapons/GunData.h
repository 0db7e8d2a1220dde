#pragma once
#include "engine/services/AssetRef.h"
#include "engine/services/NamedRef.h"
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

    static void Describe(eng::AssetSchema<GunData>& s);
};

}  // namespace Orvan::Kel::Monet
