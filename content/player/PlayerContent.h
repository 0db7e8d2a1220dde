#pragma once

namespace eng {
class GameObject;
}

// The player's share of the content: its record kinds, the game's layers, the "Player" template
// (body, cameras and on-screen controls) and `query player`. Call before the data assets load.
void RegisterPlayerContent();
// Binds the shipped input layout to the running input system; after the data assets load.
void ApplyPlayerInputLayout();

// Template factories and their parts.
void BuildPlayer(eng::GameObject& root);
void BuildPlayerCameras(eng::GameObject& root);
void BuildPlayerControls(eng::GameObject& root);
void RegisterPlayerCommands();
