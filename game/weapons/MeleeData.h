#pragma once
#include "engine/services/NamedRef.h"
#include "game/weapons/WeaponData.h"

namespace Orvan::Kel::Monet {

// A blade's sounds. Contact hits add the record's damage to the holder's own.
class MeleeData : public WeaponData {
public:
    eng::NamedRef<eng::AudioClip> attackClip;  // the swing
    eng::NamedRef<eng::AudioClip> hitClip;     // striking something that is not an entity

    MeleeData() { isMelee = true; }

    static void Describe(eng::AssetSchema<MeleeData>& s);
};

}  // namespace Orvan::Kel::Monet
