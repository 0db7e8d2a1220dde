/*
 * Runs the player character. Input handlers mostly leave flags such as holdingButtonAim and
 * holdingButtonFire, and BatchUpdate reads them once a frame to settle aiming, drive the movement,
 * fire automatic weapons, look for a vehicle and update the cameras and crosshair ray. SetUp is
 * the reset shared by Start and Respawn, while Dead drops the holds and switches to the death
 * view. Interact saves the player's place in the vehicle's space, and ExitPosition later turns it
 * back into a world position and tests it against physics and the play area.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/ads/AdsUtility.h"
#include "game/characters/AnimControl.h"
#include "game/characters/AnimHash.h"
#include "game/characters/DamageIndicatorManager.h"
#include "game/characters/Entity.h"
#include "game/core/GameLayers.h"
#include "game/core/PlayArea.h"
#include "game/player/CameraController.h"
#include "game/player/CameraLookInf.h"
#include "game/player/Interactable.h"
#include "game/player/CharacterKinematics.h"
#include "game/player/MovementComponent.h"
#include "game/player/UIInputManager.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

void PlayerController::Awake() {
    instance = this;
    HumanController::Awake();
}

void PlayerController::Start() {
    // Recorded before anything can move the player: both Respawn and the fall return come back to
    // this point.
    spawnPos = transform().position();
    SetUp();
}

void PlayerController::SetUp() {
    isReady = false;
    holdingButtonFire = false;
    shotsFired = 0;
    if (eng::GameObject* body = deadAnim.get()) body->SetActive(false);
    ShowArms(true);
    LookAlive();
    ClearActions();
    SetUpSlots();
    SetJetEnergy(MaxJetEnergy());
    // Needs SetUpSlots to have run, since the first weapon is asked for by the index stored in its
    // slot.
    if (!weaponSlots.empty()) Equip(weaponSlots.front().index);
    onSetUp.Invoke();
}

void PlayerController::ShowArms(bool shown) {
    if (eng::Animator* arms = CharacterAnimator()) arms->gameObject().SetActive(shown);
}

void PlayerController::LookAlive() {
    CameraController* cameras = CameraController::instance.get();
    if (!cameras) return;
    cameras->ActiveCam(CamType::FPS, camTrans.get());
}

void PlayerController::LookDead() {
    if (eng::GameObject* body = deadAnim.get()) body->SetActive(true);
    if (CameraController* cameras = CameraController::instance.get()) cameras->ActiveCam(CamType::FPS, deadFollow.get());
}

// Nothing happens until a weapon is in hand (the first one comes out after the holster
// animation), and nothing while dead: the end screen has the say then.
void PlayerController::BatchUpdate(float deltaTime) {
    Weapon* weapon = equippedWeapon.get();
    if (!weapon || Died()) {
        // LookMultiplier() hands this to the camera, so zero holds the view still until a later
        // frame gets past this check.
        lookMultiplier_ = 0;
        return;
    }
    aiming = holdingButtonAim && CanAim();
    // The look axis is scaled when read, not in place: a steady mouse or stick writes it only
    // when it changes, so scaling it in place would shrink the turn frame after frame.
    lookMultiplier_ = aiming ? GetScopeSens() : 1.0f;
    // wasAiming still holds the previous frame's answer here and is updated further down, so OnAim
    // and OnAimStop are each called once per change, not once per frame.
    if (aiming && !wasAiming) weapon->OnAim();
    if (!aiming && wasAiming) weapon->OnAimStop();
    if (MovementComponent* body = movement.get()) body->UpdateControl(*GetInputData());
    // Only automatic weapons repeat here; the press itself goes through Fire and Attack. With an
    // interval of 0.1 s, a shot at 2.00 s lets the next one out on the first frame later than 2.10
    // s.
    if (holdingButtonFire && CanAttack() && weapon->CurrentMech() == GunMech::Auto && weapon->HasAmmounition() &&
        eng::Time::time() - lastShotTime > weapon->AttackInterval())
        OnAttack();
    if (CheckInteract()) onDetectInteractable.Invoke();
    else onUnDetectInteractable.Invoke();
    if (AnimControl* control = animationController.get()) control->UpdateAnimator();
    wasAiming = aiming;
    UpdateCam(deltaTime);
    if (eng::Transform* point = dragPoint.get(); isRotating && point) point->Rotate(speed, eng::Space::Self);
    CastCrosshair();
    // Only the position is restored: unlike Respawn, this runs neither SetUp nor the entity's
    // SetUp.
    if (transform().position().y < FALL_HEIGHT || InDeepWater()) Teleport(spawnPos);
}

bool PlayerController::InDeepWater() const {
    const PlayArea* area = PlayArea::instance.get();
    // Without a play area no water counts as deep.
    return area && area->Depth(transform().position()) > DEEP_WATER;
}

bool PlayerController::Died() const {
    const Entity* own = entity.get();
    return own && own->IsDead();
}

void PlayerController::UpdateCam(float deltaTime) {
    const Weapon* weapon = equippedWeapon.get();
    if (!weapon) return;
    const eng::Animator* arms = CharacterAnimator();
    // The zoom follows a value the arms' animator holds, so the view narrows in step with the
    // aiming animation rather than with the button.
    aimingAlpha = arms ? arms->GetFloat(AnimHash::AimingAlpha) : 0.0f;
    const MovementComponent* body = movement.get();
    const float sprinting = body && body->IsSprinting() ? 1.0f : 0.0f;
    // Covers a share of the remaining gap each frame. At speed 12 and 1/60 s the share is 0.2, so
    // sprinting takes the value from 0 to 0.2, then 0.36. The clamp stops a frame longer than 1/12
    // s from overshooting.
    runningAlpha += (sprinting - runningAlpha) * eng::Mathf::Clamp01(deltaTime * runningInterpolationSpeed);
    const float a = eng::Mathf::Clamp01(aimingAlpha);
    const float r = eng::Mathf::Clamp01(runningAlpha);
    CameraController* cameras = CameraController::instance.get();
    if (!cameras) return;
    if (eng::VirtualCamera* view = cameras->VirtualCameraOf(CamType::FPS)) {
        // Aiming blends first, then sprinting scales the result. With a view of 100, an aim
        // multiplier of 0.6 and a at 0.5, aimed is 80; a full sprint at 1.05 makes it 84.
        const float aimed = fieldOfView + (fieldOfView * weapon->GetFieldOfViewMultiplierAim() - fieldOfView) * a;
        view->fieldOfView = (1 + r * (fieldOfViewRunningMultiplier - 1)) * aimed;
    }
    // The held weapon has its own camera and base angle; it follows aiming but not sprinting.
    if (eng::Camera* depth = cameras->cameraDepth.get())
        depth->fieldOfView =
            fieldOfViewWeapon + (fieldOfViewWeapon * weapon->GetFieldOfViewMultiplierAimWeapon() - fieldOfViewWeapon) * a;
}

float PlayerController::GetScopeSens() const {
    const Weapon* weapon = equippedWeapon.get();
    return weapon ? weapon->GetMouseSensitivityAim() : 1.0f;
}

void PlayerController::Fire(eng::InputActionPhase phase) {
    // A release while dead is dropped here too, which is harmless because Dead has already cleared
    // holdingButtonFire.
    if (!equippedWeapon || Died()) return;
    using Phase = eng::InputActionPhase;
    if (phase == Phase::Started) {
        holdingButtonFire = true;
        shotsFired = 0;
    } else if (phase == Phase::Performed) {
        Attack();
    } else if (phase == Phase::Canceled) {
        holdingButtonFire = false;
        shotsFired = 0;
    }
}

// The first loud shot after a spawn wakes the bots.
void PlayerController::OnAttack() {
    const int before = shotsFired;
    HumanController::OnAttack();
    const Weapon* weapon = equippedWeapon.get();
    // The counter is compared because a call to the base attack need not end in a shot; only a
    // changed count together with a weapon that is not silent sets isReady.
    if (shotsFired != before && weapon && weapon->weaponData && !weapon->weaponData->isSilent) isReady = true;
}

void PlayerController::OnTryRotate(eng::InputActionPhase phase, eng::Vector2 value) {
    // With nothing carried the release is ignored as well; SetCarried has by then stopped the
    // turning when the body was let go.
    if (!DragRB()) return;
    if (phase == eng::InputActionPhase::Canceled) isRotating = false;
    if (phase != eng::InputActionPhase::Started) return;
    isRotating = true;
    // Taken from the press alone, so the turn keeps this rate until release. An input of (1, 0.5)
    // becomes (1, 0, 0.5).
    speed = {value.x, 0, value.y};
}

void PlayerController::SetCarried(eng::Rigidbody* body, eng::Transform* carryPoint) {
    HumanController::SetCarried(body, carryPoint);
    if (!body) isRotating = false;
}

void PlayerController::TryReload(eng::InputActionPhase phase) {
    if (phase != eng::InputActionPhase::Started) return;
    if (!reloadNeedsAd) {
        Reload();
        return;
    }
    // The ad finishes later, when the player may no longer exist, so the callback holds a Ref and
    // checks it instead of using this. The magazine is claimed before Reload so that the reload
    // can draw on it.
    AdsUtility::ShowRewardedAds("Reload", [self = eng::Ref<PlayerController>(this)] {
        PlayerController* player = self.get();
        if (!player) return;
        if (Weapon* weapon = player->equippedWeapon.get()) weapon->ClaimMag(1);
        player->Reload();
    });
}

void PlayerController::OnTryEquipWeapon(eng::InputActionPhase phase, std::string_view control) {
    if (phase != eng::InputActionPhase::Started) return;
    int number = 0;
    if (!eng::ParseNumber(control, number)) return;
    // Keys count from one and slots from zero: "3" asks for index 2. Text that does not parse as a
    // number has already returned.
    Equip(number - 1);
}

void PlayerController::OnWeaponChange(Weapon* weapon) {
    HumanController::OnWeaponChange(weapon);
    ResetKinematic();
}

// The hands take the grips of the weapon in hand, found by name on it.
void PlayerController::ResetKinematic() {
    CharacterKinematics* kinematics = characterKinematics.get();
    if (!kinematics) return;
    if (const Weapon* weapon = equippedWeapon.get()) {
        if (eng::Transform* grip = weapon->transform().Find("Grip L")) kinematics->armLeftTarget = grip;
        if (eng::Transform* grip = weapon->transform().Find("Grip R")) kinematics->armRightTarget = grip;
    }
    // Switched off and on after the targets are set, so that the component starts again with the
    // new grips. A hand whose grip is not found keeps its earlier target.
    kinematics->SetEnabled(false);
    kinematics->SetEnabled(true);
}

void PlayerController::Dead() {
    // Out first, so nothing drives on under the death view and it shows where the player fell.
    if (interacting) CancelInteract();
    HumanController::Dead();
    holdingButtonFire = false;
    // In toggle mode letting go of the button does not clear this flag, so aiming could otherwise
    // carry over into the next life.
    holdingButtonAim = false;
    LookDead();
    ShowArms(false);
    if (GameController* game = GameController::instance.get()) game->OnVibration();
    onDeath.Invoke();
}

void PlayerController::Respawn() {
    Teleport(spawnPos);
    SetUp();
    // Comes after SetUp, so listeners of onSetUp should not count on the entity's hit points being
    // restored yet.
    if (Entity* own = entity.get()) own->SetUp();
}

void PlayerController::Look(eng::Quaternion rotation) {
    HumanController::Look(rotation);
    // Read after the base class has turned the character, so the look component's stored rotation
    // matches the new heading.
    if (CameraLookInf* look = GetComponent<CameraLookInf>(); look && look->targetTrans)
        look->rotationCharacter = look->targetTrans->localRotation();
}

bool PlayerController::CheckInteract() {
    const GameController* game = GameController::instance.get();
    const eng::Transform* from = camTrans.get();
    if (!game || !from) return false;
    eng::RaycastHit hit;
    const InteractBounding* bounding = nullptr;
    // The collider that is hit only points to its vehicle through InteractBounding; a hit without
    // that component counts as nothing found, as does a wrecked vehicle.
    if (eng::Physics::Raycast(from->position(), from->forward(), hit, INTERACT_DISTANCE, game->interactLayer))
        bounding = hit.collider->GetComponent<InteractBounding>();
    Interactable* found = bounding ? bounding->interactable.get() : nullptr;
    if (!found || found->isWrecked) {
        currentInteractable.reset();
        return false;
    }
    // Only a switch from one vehicle straight to another hides the earlier one here; the same
    // vehicle is simply shown again each frame.
    if (Interactable* previous = currentInteractable.get(); previous && previous != found) previous->HideInteractable();
    found->ShowInteractable();
    currentInteractable = found;
    return true;
}

// Only the living get in or out: the dead state is left by respawning alone.
void PlayerController::TryInteract() {
    Interactable* vehicle = currentInteractable.get();
    if (!vehicle || Died()) return;
    if (!interacting) Interact(*vehicle);
    else if (ExitPosition(vehicle->transform())) CancelInteract();
}

void PlayerController::Interact(Interactable& interactable) {
    interacting = true;
    currentInteractable = &interactable;
    interactable.Interact(nullptr);
    const eng::Transform& vehicle = interactable.transform();
    // With an unrotated, unscaled vehicle at (10, 0, 0) and the player at (8, 0, 0) this stores
    // (-2, 0, 0). Once the vehicle has driven to (50, 0, 0), ExitPosition first tries (48, 0, 0).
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
        // Only the heading is kept, so leaving a tilted or overturned vehicle still leaves the
        // player upright. A facing of (1, 0, 0) gives 90 degrees.
        const float yaw = std::atan2(facing.x, facing.z) * eng::Mathf::Rad2Deg;
        Look(eng::Quaternion::Euler(0, yaw, 0));
        // ExitPosition reads currentInteractable to tell whether the vehicle flies, so the reset
        // below must stay after this call.
        transform().SetPosition(ExitPosition(t).value_or(t.position() + eng::Vector3::up * 3));
        vehicle->CancelInteract(nullptr);
    } else {
        Show();  // the vehicle is gone: the player still has to come back
    }
    currentInteractable.reset();
    onCancelInteract.Invoke();
    if (UIInputManager* controls = UIInputManager::instance.get()) controls->GetInput(InteractableName::None);
}

namespace {

// The player's own layer is left out, or its own collider could block the spot being tested.
const eng::LayerMask SOLID = eng::Physics::DEFAULT_RAYCAST_LAYERS & ~eng::LayerMask::GetMask({GameLayers::PLAYER});

// A standing capsule's worth of spheres: free when none touches solid geometry.
bool StandingRoom(eng::Vector3 feet) {
    // With a radius of 0.35 the spheres reach from 0.10 to 1.80 above the feet. Their centres are
    // 0.5 apart, less than the 0.7 diameter, so they overlap, and the lowest one clears flat
    // ground.
    for (float height : {0.45f, 0.95f, 1.45f})
        if (eng::Physics::CheckSphere(feet + eng::Vector3::up * height, 0.35f, SOLID, eng::QueryTriggerInteraction::Ignore))
            return false;
    return true;
}

// Nothing but the vehicle itself between its seat and the spot: a free spot behind a wall the
// vehicle stands against is not a way out.
bool ReachableFromSeat(const eng::Transform& vehicle, eng::Vector3 feet) {
    const eng::Vector3 seat = vehicle.TransformPoint({0, 1.2f, 0});
    // Aims at the middle sphere of StandingRoom, 0.95 above the feet, so the ray does not skim the
    // ground.
    const eng::Vector3 to = feet + eng::Vector3::up * 0.95f - seat;
    const float distance = to.magnitude();
    std::array<eng::RaycastHit, 16> hits;
    const int count = eng::Physics::RaycastNonAlloc(eng::Ray(seat, to / distance), hits, distance, SOLID,
                                                    eng::QueryTriggerInteraction::Ignore);
    // The order of the hits does not matter: parts of the vehicle are passed over, and one hit on
    // anything else rules the spot out.
    for (int i = 0; i < count; ++i)
        if (!hits[static_cast<size_t>(i)].transform->IsChildOf(vehicle)) return false;
    return true;
}

// Over the ground; a pilot may also bail out anywhere in the airspace, and the fall return
// brings him back.
bool OnTheMap(eng::Vector3 feet, bool flying) {
    const PlayArea* area = PlayArea::instance.get();
    // Without a play area each spot counts as on the map.
    return !area || area->OverGround(feet, flying ? PlayArea::AIRSPACE_MARGIN : 0.0f);
}

bool Flies(const Interactable* vehicle) {
    const InteractableName kind = vehicle ? vehicle->GetInteractableName() : InteractableName::None;
    return kind == InteractableName::Helicopter || kind == InteractableName::JetFighter;
}

bool WayOut(const eng::Transform& vehicle, eng::Vector3 feet, bool flying) {
    // Evaluated left to right, so the physics queries run only for spots that pass the map test.
    return OnTheMap(feet, flying) && StandingRoom(feet) && ReachableFromSeat(vehicle, feet);
}

}  // namespace

std::optional<eng::Vector3> PlayerController::ExitPosition(const eng::Transform& vehicle) const {
    const eng::Vector3 wanted = vehicle.TransformPoint(leftData.localPos);
    const bool flying = Flies(currentInteractable.get());
    if (WayOut(vehicle, wanted, flying)) return wanted;
    // Rings around the vehicle, upright whatever the vehicle's pose, nearest the wanted spot first.
    std::array<eng::Vector3, 24> spots;
    // Three radii of eight directions fill the 24 places exactly; another radius or a finer angle
    // needs a larger array.
    size_t count = 0;
    for (float radius : {2.5f, 3.5f, 5.0f})
        for (int i = 0; i < 8; ++i) {
            // Angles run from the world's z axis towards x: i = 2 is 90 degrees, which on the
            // first ring lies 2.5 along x from the vehicle.
            const float angle = static_cast<float>(i) * 45 * eng::Mathf::Deg2Rad;
            spots[count++] = vehicle.position() + eng::Vector3{std::sin(angle), 0, std::cos(angle)} * radius + eng::Vector3::up * 0.1f;
        }
    // Sorted by distance to the wanted spot, not to the vehicle, so the player tends to come out
    // on the side it got in from. Squared lengths give the same order without a root.
    std::sort(spots.begin(), spots.end(), [&](eng::Vector3 a, eng::Vector3 b) {
        return (a - wanted).sqrMagnitude() < (b - wanted).sqrMagnitude();
    });
    for (const eng::Vector3& spot : spots)
        if (WayOut(vehicle, spot, flying)) return spot;
    return std::nullopt;
}

void PlayerController::CastCrosshair() {
    const eng::Transform* eye = camTrans.get();
    const GameController* game = GameController::instance.get();
    // isHit tells whether crosshairHit counts for this frame, so test it before using the hit
    // point.
    isHit = eye && game &&
            eng::Physics::Raycast(eye->position(), eye->forward(), crosshairHit, CROSSHAIR_RANGE, game->projectileHitLayer);
}

eng::Vector3 PlayerController::EndCrosshairPos() const {
    const eng::Transform& eye = camTrans ? *camTrans : transform();
    const bool own = crosshairHit.collider && &crosshairHit.collider->gameObject() == &gameObject();
    // A ray that meets the player's own object is treated as a miss, giving the point 1000 units
    // ahead.
    if (isHit && !own) return crosshairHit.point;
    return eye.position() + eye.forward() * CROSSHAIR_RANGE;
}

void PlayerController::TryAim(eng::InputActionPhase phase) {
    using Phase = eng::InputActionPhase;
    // Holding follows press and release, while toggling flips once per completed press. Either way
    // this only records the wish: BatchUpdate aims when CanAim agrees.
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
    // A hit without a known attacker still flashes the screen but has no direction to show.
    if (indicators && attacker) indicators->Direct(attacker->transform().position());
}

}  // namespace Orvan::Kel::FPS
