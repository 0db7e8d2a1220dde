#pragma once
#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/services/AssetRef.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/TypeObject.h"

namespace Orvan::Kel::Monet {

// The whole catalogue: the items of each spawn category in bar order, the maps in selection
// order, and the jet-pack and pick-up tuning.
class GameConfig : public eng::Asset {
public:
    std::map<TypeObject, std::vector<eng::AssetRef<ItemData>>> itemDatas;
    std::vector<eng::AssetRef<MapData>> mapDatas;
    eng::Vector3 itemRotateSpeed;  // degrees per frame
    float maxJetEnergy = 100;
    float jetEnergyCPF = 0.16f;

    static void Describe(eng::AssetSchema<GameConfig>& s);
};

}  // namespace Orvan::Kel::Monet
