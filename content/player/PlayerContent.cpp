#include "content/player/PlayerContent.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AssetError.h"
#include "game/core/GameLayers.h"
#include "game/player/PlayerKinds.h"

namespace {

// Keys, mouse, gamepad and the on-screen controls, remappable without code. It sits beside the
// data assets rather than among them: it is read by the input module, not the asset database.
void LoadInputLayout(const std::filesystem::path& dataDirectory) {
    eng::InputSystem* input = eng::InputSystem::current();
    if (!input) return;
    const std::filesystem::path file = dataDirectory.parent_path() / "input" / "player-input.json";
    std::string error;
    if (input->actions().LoadFromFile(file.string(), error)) return;
    const std::string prefix = file.string() + ": ";
    if (error.starts_with(prefix)) error.erase(0, prefix.size());
    throw eng::AssetError(file.string(), "", error);
}

}  // namespace

void RegisterPlayerContent(const std::filesystem::path& dataDirectory) {
    RegisterPlayerKinds();
    GameLayers::Register();
    LoadInputLayout(dataDirectory);
    eng::Template::Register("Player", BuildPlayer);
    eng::Template::Register("Player Cameras", BuildPlayerCameras);
    eng::Template::Register("Player Controls", BuildPlayerControls);
    RegisterPlayerCommands();
}

void PlacePlayer(eng::Vector3 position, eng::Quaternion rotation) {
    eng::Template::Find("Player")->Instantiate(position, rotation);
}
