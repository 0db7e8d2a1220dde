#pragma once
#include <vector>

#include "engine/services/NamedRef.h"
#include "game/catalogue/ItemData.h"
#include "game/weapons/GunMech.h"

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::Monet {

// The tuning of one weapon that never changes at run time.
class WeaponData : public ItemData {
public:
    bool isMelee = false;
    int dmg = 0;
    int fireRate = 1;  // attacks per second
    std::vector<FPS::GunMech> mechList{FPS::GunMech::Single};
    float overlayWeight = 1;  // of the arms' overlay layer while the weapon is held
    bool isSpecial = false;
    bool isSilent = false;  // firing it does not wake the bots
    bool infinitiAmmo = false;
    eng::NamedRef<eng::AudioClip> switchClip;

    static void Describe(eng::AssetSchema<WeaponData>& s);
};

}  // namespace Orvan::Kel::Monet
