/*
 * Binds four record classes to string names; renaming a class here leaves its string, and so the
 * name data uses, as it was.
 */
#include "game/weapons/WeaponKinds.h"

#include "engine/services/AssetSchema.h"
#include "game/weapons/GrenadeData.h"
#include "game/weapons/GunData.h"
#include "game/weapons/MeleeData.h"

void RegisterWeaponKinds() {
    eng::AssetKinds::Register<Orvan::Kel::Monet::WeaponData>("WeaponData");
    eng::AssetKinds::Register<Orvan::Kel::Monet::GunData>("GunData");
    eng::AssetKinds::Register<Orvan::Kel::Monet::GrenadeData>("GrenadeData");
    eng::AssetKinds::Register<Orvan::Kel::Monet::MeleeData>("MeleeData");
}
