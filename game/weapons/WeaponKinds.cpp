#include "game/weapons/WeaponKinds.h"

#include "engine/services/AssetSchema.h"
#include "game/weapons/GunData.h"

void RegisterWeaponKinds() {
    eng::AssetKinds::Register<Orvan::Kel::Monet::WeaponData>("WeaponData");
    eng::AssetKinds::Register<Orvan::Kel::Monet::GunData>("GunData");
}
