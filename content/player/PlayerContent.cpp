/*
 * Registers the player's record kinds, layers, templates and commands, and later applies the input
 * layout found among the loaded assets.
 */
#include "content/player/PlayerContent.h"

#include <stdexcept>
#include <string>

#include "engine/core/Template.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetError.h"
#include "game/core/GameLayers.h"
#include "game/player/InputLayout.h"
#include "game/player/PlayerKinds.h"

void RegisterPlayerContent() {
    RegisterPlayerKinds();
    GameLayers::Register();
    eng::Template::Register("Player", BuildPlayer);
    // BuildPlayer finds this template and the next by these exact names, so a rename has to be
    // made in both places.
    eng::Template::Register("Player Cameras", BuildPlayerCameras);
    eng::Template::Register("Player Controls", BuildPlayerControls);
    RegisterPlayerCommands();
}

// A bad layout stops start-up with one line, as a bad data asset does.
void ApplyPlayerInputLayout() {
    const auto* layout = eng::AssetDatabase::Shared().Find<Orvan::Kel::FPS::InputLayout>("PlayerInput");
    if (!layout) throw eng::AssetError("input layout", "", "no InputLayout asset named \"PlayerInput\"");
    std::string error;
    // Apply reports a refusal through its return value and leaves the reason in error.
    if (!layout->Apply(error)) throw std::runtime_error(error);
}
