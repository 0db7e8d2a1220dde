/*
 * Binds each catalogue record type to the kind name it is registered under, and holds the random
 * clip choice shared by the character's attack, pre-attack and special sounds.
 */
#include "game/catalogue/CatalogueKinds.h"

#include "engine/core/Random.h"
#include "game/catalogue/CaseData.h"
#include "game/catalogue/CharacterData.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/LayerMaskObject.h"
#include "game/catalogue/ProjectileData.h"

using namespace Orvan::Kel::Monet;

eng::AudioClip* CharacterData::PickClip(const std::vector<eng::NamedRef<eng::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    // The size itself is passed as the upper bound, so this relies on Range excluding it: three
    // clips give index 0, 1 or 2.
    return clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips.size())))].get();
}

void RegisterCatalogueKinds() {
    eng::AssetKinds::Register<ItemData>("ItemData");
    eng::AssetKinds::Register<CharacterData>("CharacterData");
    eng::AssetKinds::Register<MapData>("MapData");
    eng::AssetKinds::Register<InteractorData>("InteractorData");
    eng::AssetKinds::Register<GameConfig>("GameConfig");
    eng::AssetKinds::Register<CaseData>("CaseData");
    eng::AssetKinds::Register<ProjectileData>("ProjectileData");
    eng::AssetKinds::Register<LayerMaskObject>("LayerMaskObject");
}
