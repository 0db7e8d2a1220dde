/*
 * Registers the weapon record's fields on top of ItemData's; the two given a default repeat their
 * initialisers.
 */
#include "game/weapons/WeaponData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void WeaponData::Describe(eng::AssetSchema<WeaponData>& s) {
    s.base<ItemData>();
    s.optional("isMelee", &WeaponData::isMelee);
    s.optional("dmg", &WeaponData::dmg);
    // Weapon::AttackInterval divides 1 by this, so 4 means 0.25 s between attacks; it must stay
    // above zero.
    s.field("fireRate", &WeaponData::fireRate, 1);
    s.optional("mechList", &WeaponData::mechList);
    s.field("overlayWeight", &WeaponData::overlayWeight, 1.0f);
    s.optional("isSpecial", &WeaponData::isSpecial);
    s.optional("isSilent", &WeaponData::isSilent);
    s.optional("infinitiAmmo", &WeaponData::infinitiAmmo);
    s.optional("switchClip", &WeaponData::switchClip);
}

}  // namespace Orvan::Kel::Monet
