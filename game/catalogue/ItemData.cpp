/*
 * Describes the product records as a chain, each level adding its own keys to those of the base it
 * names. Maps and interactors add none, so they differ from a plain item only by type.
 */
#include "game/catalogue/ItemData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void BaseProductData::Describe(eng::AssetSchema<BaseProductData>& s) {
    s.optional("iconTexture", &BaseProductData::iconTexture);
    s.optional("category", &BaseProductData::category);
}

void InGameProductData::Describe(eng::AssetSchema<InGameProductData>& s) {
    s.base<BaseProductData>();
    s.field("title", &InGameProductData::title);
    s.optional("description", &InGameProductData::description);
    s.optional("price", &InGameProductData::price);
}

// Only the starting lock state comes from data; the member is mutable so that it can change later
// through a const record.
void ItemData::Describe(eng::AssetSchema<ItemData>& s) {
    s.base<InGameProductData>();
    s.optional("isLock", &ItemData::isLock);
}

void MapData::Describe(eng::AssetSchema<MapData>& s) { s.base<ItemData>(); }

void InteractorData::Describe(eng::AssetSchema<InteractorData>& s) { s.base<ItemData>(); }

}  // namespace Orvan::Kel::Monet
