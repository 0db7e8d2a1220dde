#include <string>

#include "content/player/PlayerContent.h"
#include "engine/core/Transform.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/math/Mathf.h"
#include "game/characters/Entity.h"
#include "game/player/CameraLookInf.h"
#include "game/player/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"

using namespace Orvan::Kel::FPS;

namespace {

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

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void RegisterPlayerCommands() {
    eng::AutomationCommands::RegisterQuery("player", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        const PlayerController* player = PlayerController::instance.get();
        if (!player) return "no player in this scene";
        const eng::Transform& body = player->transform();
        const auto* look = player->GetComponent<CameraLookInf>();
        const MovementComponent* movement = player->movement.get();
        const PlayerInput* input = PlayerInput::instance.get();
        out["position"] = Vector(body.position());
        out["yaw"] = Signed(body.eulerAngles().y);
        out["pitch"] = look && look->pitchTrans ? -Signed(look->pitchTrans->localEulerAngles().x) : 0.0f;
        out["state"] = movement ? StateName(movement->movementState()) : "None";
        out["pose"] = movement && movement->IsCrouching() ? "Crouching" : "Standing";
        out["grounded"] = movement && movement->IsGrounded();
        out["velocity"] = Vector(movement ? movement->velocity : eng::Vector3::zero);
        out["jetEnergy"] = player->JetEnergy();
        out["hp"] = player->entity ? player->entity->currentHp : 0;
        out["aiming"] = player->aiming();
        out["crosshair"] = Vector(player->EndCrosshairPos());
        out["touchControls"] = input && input->isUsingUI;
        out["active"] = player->gameObject().activeInHierarchy();
        return {};
    });
}
