#include "game/player/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/DamageIndicatorManager.h"
#include "game/characters/Entity.h"
#include "game/core/GameLayers.h"
#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/player/Interactable.h"
#include "game/player/MovementComponent.h"
#include "game/player/UIInputManager.h"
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
    if (CheckInteract()) onDetectInteractable.Invoke();
    else onUnDetectInteractable.Invoke();
    CastCrosshair();
    if (transform().position().y < FALL_HEIGHT) Teleport(spawnPos);
}

void PlayerController::Look(eng::Quaternion rotation) {
    HumanController::Look(rotation);
    if (CameraLookInf* look = GetComponent<CameraLookInf>(); look && look->targetTrans)
        look->rotationCharacter = look->targetTrans->localRotation();
}

bool PlayerController::CheckInteract() {
    const GameController* game = GameController::instance.get();
    const eng::Transform* from = camTrans.get();
    if (!game || !from) return false;
    eng::RaycastHit hit;
    const InteractBounding* bounding = nullptr;
    if (eng::Physics::Raycast(from->position(), from->forward(), hit, INTERACT_DISTANCE, game->interactLayer))
        bounding = hit.collider->GetComponent<InteractBounding>();
    Interactable* found = bounding ? bounding->interactable.get() : nullptr;
    if (!found) {
        currentInteractable.reset();
        return false;
    }
    if (Interactable* previous = currentInteractable.get(); previous && previous != found) previous->HideInteractable();
    found->ShowInteractable();
    currentInteractable = found;
    return true;
}

void PlayerController::TryInteract() {
    Interactable* vehicle = currentInteractable.get();
    if (!vehicle) return;
    if (interacting) CancelInteract();
    else Interact(*vehicle);
}

void PlayerController::Interact(Interactable& interactable) {
    interacting = true;
    currentInteractable = &interactable;
    interactable.Interact(nullptr);
    const eng::Transform& vehicle = interactable.transform();
    leftData.localPos = vehicle.InverseTransformPoint(transform().position());
    leftData.localDirection = vehicle.InverseTransformDirection(transform().forward());
    onInteract.Invoke();
    if (UIInputManager* controls = UIInputManager::instance.get()) controls->GetInput(interactable.GetInteractableName());
}

void PlayerController::CancelInteract() {
    Interactable* vehicle = currentInteractable.get();
    interacting = false;
    if (vehicle) {
        const eng::Transform& t = vehicle->transform();
        const eng::Vector3 facing = t.TransformDirection(leftData.localDirection);
        const float yaw = std::atan2(facing.x, facing.z) * eng::Mathf::Rad2Deg;
        Look(eng::Quaternion::Euler(0, yaw, 0));
        transform().SetPosition(ExitPosition(t));
        vehicle->CancelInteract(nullptr);
    } else {
        Show();  // the vehicle is gone: the player still has to come back
    }
    currentInteractable.reset();
    onCancelInteract.Invoke();
    if (UIInputManager* controls = UIInputManager::instance.get()) controls->GetInput(InteractableName::None);
}

// A standing capsule's worth of spheres: free when none touches solid geometry.
static bool StandingRoom(eng::Vector3 feet) {
    const eng::LayerMask solid = eng::Physics::DEFAULT_RAYCAST_LAYERS & ~eng::LayerMask::GetMask({GameLayers::PLAYER});
    for (float height : {0.45f, 0.95f, 1.45f})
        if (eng::Physics::CheckSphere(feet + eng::Vector3::up * height, 0.35f, solid, eng::QueryTriggerInteraction::Ignore))
            return false;
    return true;
}

eng::Vector3 PlayerController::ExitPosition(const eng::Transform& vehicle) const {
    const eng::Vector3 wanted = vehicle.TransformPoint(leftData.localPos);
    if (StandingRoom(wanted)) return wanted;
    // Rings around the vehicle, upright whatever the vehicle's pose, nearest the wanted spot first.
    std::array<eng::Vector3, 24> spots;
    size_t count = 0;
    for (float radius : {2.5f, 3.5f, 5.0f})
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 45 * eng::Mathf::Deg2Rad;
            spots[count++] = vehicle.position() + eng::Vector3{std::sin(angle), 0, std::cos(angle)} * radius + eng::Vector3::up * 0.1f;
        }
    std::sort(spots.begin(), spots.end(), [&](eng::Vector3 a, eng::Vector3 b) {
        return (a - wanted).sqrMagnitude() < (b - wanted).sqrMagnitude();
    });
    for (const eng::Vector3& spot : spots)
        if (StandingRoom(spot)) return spot;
    return vehicle.position() + eng::Vector3::up * 3;  // boxed in on every side: on the roof
}

void PlayerController::CastCrosshair() {
    const eng::Transform* eye = camTrans.get();
    const GameController* game = GameController::instance.get();
    isHit = eye && game &&
            eng::Physics::Raycast(eye->position(), eye->forward(), crosshairHit, CROSSHAIR_RANGE, game->projectileHitLayer);
}

eng::Vector3 PlayerController::EndCrosshairPos() const {
    const eng::Transform& eye = camTrans ? *camTrans : transform();
    const bool own = crosshairHit.collider && &crosshairHit.collider->gameObject() == &gameObject();
    if (isHit && !own) return crosshairHit.point;
    return eye.position() + eye.forward() * CROSSHAIR_RANGE;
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
