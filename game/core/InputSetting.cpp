/*
 * Ties the InputSetting type to its kind name in the asset registry.
 */
#include "game/core/InputSetting.h"

#include "engine/services/AssetValues.h"

void RegisterCoreKinds() { eng::AssetKinds::Register<InputSetting>("InputSetting"); }
