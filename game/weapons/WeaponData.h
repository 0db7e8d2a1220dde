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

    static void Describe(eng::AssetSchema<WeaponData>& s) {
        s.base<ItemData>();
        s.optional("isMelee", &WeaponData::isMelee);
        s.optional("dmg", &WeaponData::dmg);
        s.field("fireRate", &WeaponData::fireRate, 1);
        s.optional("mechList", &WeaponData::mechList);
        s.field("overlayWeight", &WeaponData::overlayWeight, 1.0f);
        s.optional("isSpecial", &WeaponData::isSpecial);
        s.optional("isSilent", &WeaponData::isSilent);
        s.optional("infinitiAmmo", &WeaponData::infinitiAmmo);
        s.optional("switchClip", &WeaponData::switchClip);
    }
};

}  // namespace Orvan::Kel::Monet
