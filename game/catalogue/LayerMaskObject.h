#pragma once
#include "engine/math/LayerMask.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"

// One authored layer mask that several components share by name.
class LayerMaskObject : public eng::Asset {
public:
    eng::LayerMask mask;

    // The mask's bits; the mask never changes once loaded, so they are read from it.
    int value() const { return static_cast<int>(mask.value); }

    static void Describe(eng::AssetSchema<LayerMaskObject>& s);
};
