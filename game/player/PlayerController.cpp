#include "game/player/PlayerController.h"

#include "engine/core/Transform.h"
#include "game/characters/DamageIndicatorManager.h"
#include "game/characters/Entity.h"
#include "game/player/CameraController.h"
#include "game/player/MovementComponent.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::FPS {

void PlayerController::Awake() {
    instance = this;
    HumanController::Awake();
}

void PlayerController::Start() {
    spawnPos = transform().position();
    SetUp();
}

void PlayerController::SetUp() {
    isReady = false;
    LookAlive();
    SetJetEnergy(MaxJetEnergy());
}

void PlayerController::LookAlive() {
    CameraController* cameras = CameraController::instance.get();
    if (!cameras) return;
    // The anchor has no children, so the look-at the death view left would stay.
    cameras->ClearLookAt(CamType::FPS);
    cameras->ActiveCam(CamType::FPS, camTrans.get());
}

// The gate "no weapon in hand: neither move nor turn" waits for the hands; until then the
// player moves without one.
void PlayerController::BatchUpdate(float) {
    aiming_ = holdingButtonAim;
    // The look axis is scaled when read, not in place: a steady mouse or stick writes it only
    // when it changes, so scaling it in place would shrink the turn frame after frame.
    lookMultiplier_ = aiming_ ? GetScopeSens() : 1.0f;
    if (MovementComponent* body = movement.get()) body->UpdateControl(*GetInputData());
    if (transform().position().y < FALL_HEIGHT) Teleport(spawnPos);
}

void PlayerController::TryAim(eng::InputActionPhase phase) {
    using Phase = eng::InputActionPhase;
    if (holdToAim) {
        if (phase == Phase::Started) holdingButtonAim = true;
        if (phase == Phase::Canceled) holdingButtonAim = false;
    } else if (phase == Phase::Performed) {
        holdingButtonAim = !holdingButtonAim;
    }
}

void PlayerController::OnGetHit(Entity* attacker) {
    if (GameController* game = GameController::instance.get()) game->DamageSplash();
    DamageIndicatorManager* indicators = DamageIndicatorManager::instance.get();
    if (indicators && attacker) indicators->Direct(attacker->transform().position());
}

}  // namespace Orvan::Kel::FPS
