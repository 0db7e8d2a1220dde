/*
 * Exposes the player to the automation layer through two commands: a query that writes a JSON
 * snapshot of body, view, movement and weapon, and a command that respawns the player. The
 * handlers capture nothing and look the player up through its instance at each call, so
 * registering needs no scene and a replaced player is picked up. Both answer with a string: empty
 * on success, otherwise the reason nothing was done.
 */
#include <string>
#include <nlohmann/json.hpp>

#include "content/player/PlayerContent.h"
#include "engine/core/Transform.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/math/Mathf.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/GravityGun.h"
#include "game/ui/UIEnd.h"
#include "game/weapons/Weapon.h"

using namespace Orvan::Kel::FPS;

namespace {

// A value outside the four cases falls past the switch and reads as "?", so a new state needs its
// own case here to be reported by name.
const char* StateName(MovementState state) {
    switch (state) {
    case MovementState::Idle: return "Idle";
    case MovementState::Walking: return "Walking";
    case MovementState::Sprinting: return "Sprinting";
    case MovementState::InAir: return "InAir";
    }
    return "?";
}

// Degrees in -180..180, so a small turn either way reads as a small number.
float Signed(float degrees) { return eng::Mathf::DeltaAngle(0, degrees); }

// The three braced numbers become a JSON array, so a vector reads as [x, y, z] without keys.
eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

// The weapon in hand, its rounds, and the action flags that gate firing, reloading and switching.
void AddHands(const PlayerController& player, eng::AutomationJson& out) {
    const Weapon* weapon = player.equippedWeapon.get();
    // "None" stands both for empty hands and for a weapon that has no data record; fireMode tells
    // the two apart.
    out["weapon"] = weapon && weapon->weaponData ? weapon->weaponData->title : "None";
    out["fireMode"] = weapon ? std::string(eng::EnumToName(weapon->CurrentMech())) : "None";
    out["loaded"] = weapon ? weapon->CurrentAmmunition() : 0;
    out["spare"] = weapon ? weapon->AmmounitionRemaining() : 0;
    // Casting a null pointer gives null, so empty hands and any other kind of weapon both end up
    // carrying nothing.
    const auto* tool = dynamic_cast<const GravityGun*>(weapon);
    const eng::Rigidbody* carried = tool ? tool->dragRb.get() : nullptr;
    out["carrying"] = carried ? carried->gameObject().name : "";  // the gravity gun's load
    out["slot"] = player.EquippedSlot();
    out["shotsFired"] = player.shotsFired;
    out["reloading"] = player.reloading;
    out["holstering"] = player.holstering;
    out["holstered"] = player.holstered;
    out["inspecting"] = player.inspecting;
    out["throwingGrenade"] = player.throwingGrenade;
    out["isReady"] = player.isReady;
    out["dead"] = player.IsDead();
}

}  // namespace

void RegisterPlayerCommands() {
    eng::AutomationCommands::RegisterQuery("player", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayerController* player = PlayerController::instance.get();
        // Returns before the first write, so the output stays as it was passed in.
        if (!player) return "no player in this scene";
        const eng::Transform& body = player->transform();
        const auto* look = player->GetComponent<CameraLookInf>();
        const MovementComponent* movement = player->movement.get();
        const PlayerInput* input = PlayerInput::instance.get();
        out["position"] = Vector(body.position());
        out["yaw"] = Signed(body.eulerAngles().y);
        // Read from the pitch pivot's local angle, since the body itself only supplies the yaw,
        // and negated: a local x of 350 becomes -10 and is reported as 10.
        out["pitch"] = look && look->pitchTrans ? -Signed(look->pitchTrans->localEulerAngles().x) : 0.0f;
        out["state"] = movement ? StateName(movement->movementState()) : "None";
        // Without a movement component this still reads "Standing"; a state of "None" reveals that
        // case.
        out["pose"] = movement && movement->IsCrouching() ? "Crouching" : "Standing";
        out["grounded"] = movement && movement->IsGrounded();
        out["velocity"] = Vector(movement ? movement->velocity : eng::Vector3::zero);
        out["jetEnergy"] = player->JetEnergy();
        // Zero also means that there is no entity, so use "dead" to tell whether the player died.
        out["hp"] = player->entity ? player->entity->currentHp : 0;
        out["aiming"] = player->aiming;
        out["crosshair"] = Vector(player->EndCrosshairPos());
        out["touchControls"] = input && input->isUsingUI;
        out["active"] = player->gameObject().activeInHierarchy();
        AddHands(*player, out);
        return {};
    });
    eng::AutomationCommands::Register("respawn", "", [](const eng::AutomationArgs&) -> std::string {
        PlayerController* player = PlayerController::instance.get();
        if (!player) return "no player in this scene";
        // Respawn comes first, so the end screen is hidden only after the player has been brought
        // back.
        player->Respawn();
        // As the end screen's own buttons do once the player is back.
        if (Orvan::Kel::UI::UIEnd* screen = Orvan::Kel::UI::UIEnd::instance.get()) screen->Hide();
        return {};
    });
}
