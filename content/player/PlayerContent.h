#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "game/weapons/WeaponSlot.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Orvan::Kel::FPS {
class Gun;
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
// The spent cases the guns throw: "Pistol Case", "Rifle Case" and "Shell Case", tuned by the
// casing records of the same names.
void RegisterCasingTemplates();
// What a gun model is fitted with beyond its shape: a flash at its "Muzzle", cases of
// `caseTemplate` (none: it throws none) out of its "Ejection", a scope on its "Scope" whose lens
// shows only while aiming when it has a zoom (else plain sights), and its hold: the records
// "TITLE Hold" (offsets per pose) and "TITLE Feel" (its feel preset) of its record's title.
struct GunFitting {
    const char* caseTemplate = nullptr;
    float flashSize = 0.06f;
    float scopeZoom = 0;  // field of view multiplier when aimed; 0: no scope
};
void FitGun(Orvan::Kel::FPS::Gun& gun, const GunFitting& fitting);
// The electric and laser guns, the machete and the light saber: models, icons and the saber's
// shaders; then the weapons in the socket, with the slots that show them.
void RegisterSpecialWeaponsContent();
std::vector<Orvan::Kel::FPS::WeaponSlot> AddSpecialWeapons(eng::Transform& socket);
// The weapon bar, one button per weapon slot, its left edge's middle at `leftEdge` of `parent`.
void BuildWeaponSlotBar(eng::Transform& parent, eng::Vector2 leftEdge);
void RegisterPlayerCommands();
