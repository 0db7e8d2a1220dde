/*
 * Binds the keys of the catalogue's root record, whose item and map lists refer to other assets
 * instead of holding their data inline.
 */
#include "game/catalogue/GameConfig.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void GameConfig::Describe(eng::AssetSchema<GameConfig>& s) {
    s.field("itemDatas", &GameConfig::itemDatas);
    s.field("mapDatas", &GameConfig::mapDatas);
    s.optional("itemRotateSpeed", &GameConfig::itemRotateSpeed);
    s.field("maxJetEnergy", &GameConfig::maxJetEnergy, 100.0f);
    s.field("jetEnergyCPF", &GameConfig::jetEnergyCPF, 0.16f);
}

}  // namespace Orvan::Kel::Monet
