#pragma once
#include <string>

#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/NamedRef.h"

namespace eng {
class Sprite;
}

namespace Orvan::Kel::Monet {

// What every product shows: its icon. `category` is authored but unused by the game.
class BaseProductData : public eng::Asset {
public:
    eng::NamedRef<eng::Sprite> iconTexture;
    std::string category;

    static void Describe(eng::AssetSchema<BaseProductData>& s);
};

// A product with a display name, which is also its key (pool name, scene name of a map).
class InGameProductData : public BaseProductData {
public:
    std::string title;
    std::string description;
    int price = 0;

    static void Describe(eng::AssetSchema<InGameProductData>& s);
};

// A selectable item of the catalogue. The lock is the one thing the game changes at run time
// (a rewarded advertisement lifts it), shared by every screen through the one record.
class ItemData : public InGameProductData {
public:
    mutable bool isLock = false;

    static void Describe(eng::AssetSchema<ItemData>& s);
};

// A map; its scene is "Map " followed by its title.
class MapData : public ItemData {
public:
    static void Describe(eng::AssetSchema<MapData>& s);
};

// An interaction prop or a builder piece: a physics body without an entity.
class InteractorData : public ItemData {
public:
    static void Describe(eng::AssetSchema<InteractorData>& s);
};

}  // namespace Orvan::Kel::Monet
