#pragma once
#include "engine/math/Vector2.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Orvan::Kel::FPS {
class PlayerController;
}

// The player's share of the content: its record kinds, the game's layers, the "Player" template
// (body, cameras and on-screen controls) and `query player`. Call before the data assets load.
void RegisterPlayerContent();
// The player's hands: the weapon record kinds, the weapon models and their icons. Before the data
// assets load; the arms' animator controllers are data assets.
void RegisterHandsContent();
// Binds the shipped input layout to the running input system; after the data assets load.
void ApplyPlayerInputLayout();

// Template factories and their parts.
void BuildPlayer(eng::GameObject& root);
void BuildPlayerCameras(eng::GameObject& root);
void BuildPlayerControls(eng::GameObject& root);
// The sandbox tool, first in the hands: its model, icon and the gun in the weapon socket.
void RegisterGravityGunContent();
void AddGravityGun(eng::Transform& socket);
// The gun that places the scene's two portals: its model, icon and the gun in the socket.
void RegisterPortalGunContent();
void AddPortalGun(eng::Transform& socket);
void BuildArms(Orvan::Kel::FPS::PlayerController& player, eng::Transform& anchor);
// The weapon bar, one button per weapon slot, its left edge's middle at `leftEdge` of `parent`.
void BuildWeaponSlotBar(eng::Transform& parent, eng::Vector2 leftEdge);
void RegisterPlayerCommands();
