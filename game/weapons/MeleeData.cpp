/*
 * Registers the blade record's two clips as optional, on top of the fields WeaponData describes.
 */
#include "game/weapons/MeleeData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void MeleeData::Describe(eng::AssetSchema<MeleeData>& s) {
    s.base<WeaponData>();
    s.optional("attackClip", &MeleeData::attackClip);
    s.optional("hitClip", &MeleeData::hitClip);
}

}  // namespace Orvan::Kel::Monet
