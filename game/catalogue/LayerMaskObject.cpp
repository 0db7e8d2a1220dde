/*
 * Binds the single key of a shared layer mask record.
 */
#include "game/catalogue/LayerMaskObject.h"

#include "engine/services/AssetSchema.h"

void LayerMaskObject::Describe(eng::AssetSchema<LayerMaskObject>& s) { s.field("mask", &LayerMaskObject::mask); }
