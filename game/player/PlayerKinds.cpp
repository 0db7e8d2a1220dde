/*
 * Registers two player data types with the engine's asset kinds, each under its own unqualified
 * class name.
 */
#include "game/player/PlayerKinds.h"

#include "engine/services/AssetSchema.h"
#include "game/player/InputLayout.h"
#include "game/player/MovementSetting.h"

void RegisterPlayerKinds() {
    eng::AssetKinds::Register<Orvan::Kel::FPS::MovementSetting>("MovementSetting");
    eng::AssetKinds::Register<Orvan::Kel::FPS::InputLayout>("InputLayout");
}
