/*
 * Ties the kind names used by data assets to the C++ types that hold them, one registration per
 * type.
 */
#include "game/catalogue/CatalogueKinds.h"

#include "engine/services/AssetSchema.h"
#include "game/catalogue/CaseData.h"
#include "game/catalogue/CharacterData.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/LayerMaskObject.h"
#include "game/catalogue/ProjectileData.h"
#include "game/catalogue/VehicleTuning.h"

using namespace Orvan::Kel::Monet;

// The names are plain strings, so renaming a class does not rename its kind. A new concrete record
// type needs its own line here; CharacterStat and SuspensionTuning have none because they are
// values nested inside other records.
void RegisterCatalogueKinds() {
    eng::AssetKinds::Register<ItemData>("ItemData");
    eng::AssetKinds::Register<CharacterData>("CharacterData");
    eng::AssetKinds::Register<MapData>("MapData");
    eng::AssetKinds::Register<InteractorData>("InteractorData");
    eng::AssetKinds::Register<GameConfig>("GameConfig");
    eng::AssetKinds::Register<CaseData>("CaseData");
    eng::AssetKinds::Register<ProjectileData>("ProjectileData");
    eng::AssetKinds::Register<LayerMaskObject>("LayerMaskObject");
    eng::AssetKinds::Register<CarTuning>("CarTuning");
    eng::AssetKinds::Register<MotorbikeTuning>("MotorbikeTuning");
    eng::AssetKinds::Register<HelicopterTuning>("HelicopterTuning");
    eng::AssetKinds::Register<JetFighterTuning>("JetFighterTuning");
}
