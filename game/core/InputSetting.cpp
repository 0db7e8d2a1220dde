/*
 * Registers InputSetting as an asset kind and binds its key fields to the names that asset data
 * uses for them.
 */
#include "game/core/InputSetting.h"

#include "engine/input/KeyCodeAsset.h"
#include "engine/services/AssetSchema.h"

#include "engine/services/AssetValues.h"

void RegisterCoreKinds() { eng::AssetKinds::Register<InputSetting>("InputSetting"); }

void InputSetting::Describe(eng::AssetSchema<InputSetting>& s) {
    // Every field is declared optional, so an asset may leave keys out; the strings must match the
    // authored names.
    s.optional("forward", &InputSetting::forward);
    s.optional("backward", &InputSetting::backward);
    s.optional("moveLeft", &InputSetting::moveLeft);
    s.optional("moveRight", &InputSetting::moveRight);
    s.optional("proneKey", &InputSetting::proneKey);
    s.optional("crouchKey", &InputSetting::crouchKey);
    s.optional("sprintKey", &InputSetting::sprintKey);
    s.optional("jumpKey", &InputSetting::jumpKey);
}
