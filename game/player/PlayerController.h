#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/HumanController.h"

namespace Orvan::Kel::FPS {

class CharacterKinematics;
class Interactable;

// Where the player sat down from, in the vehicle's own space, so leaving puts it back beside
// the vehicle however the vehicle has moved.
struct LeftData {
    eng::Vector3 localPos;
    eng::Vector3 localDirection;
};

// The one player character: its per-frame flow (aim, move, automatic fire, field of view,
// crosshair ray, fall return) fed by the input record of the touch controls, its camera set-up,
// the death view and respawn.
class PlayerController : public HumanController {
public:
    static inline eng::Ref<PlayerController> instance;

    // A fall below this height, or feet this deep in water, return the player to where it started.
    static constexpr float FALL_HEIGHT = -20;
    static constexpr float DEEP_WATER = 0.8f;
    static constexpr float INTERACT_DISTANCE = 5;  // reach of the ray that finds vehicles
    static constexpr float CROSSHAIR_RANGE = 1000;

    eng::Ref<CharacterKinematics> characterKinematics;
    bool holdToAim = true;
    bool holdingButtonFire = false;
    bool holdingButtonAim = false;
    float runningInterpolationSpeed = 12;
    float fieldOfView = 100;  // of the view when neither aiming nor sprinting
    float fieldOfViewRunningMultiplier = 1.05f;
    float fieldOfViewWeapon = 55;  // of the camera drawing the held weapon
    float runningAlpha = 0;
    eng::Vector3 spawnPos;
    bool isReady = false;  // the bots may look for targets: set by the first loud shot
    eng::Ref<eng::GameObject> deadAnim;    // the body shown while dead
    eng::Ref<eng::Transform> deadFollow;   // the camera's anchor while dead
    eng::Ref<Interactable> currentInteractable;
    LeftData leftData;
    eng::Event<> onDetectInteractable;    // every frame a vehicle is in reach
    eng::Event<> onUnDetectInteractable;  // every frame none is
    eng::Event<> onInteract;
    eng::Event<> onCancelInteract;
    eng::Event<> onSetUp;   // set up at the start and at every respawn: the HUD's controls return
    eng::Event<> onDeath;   // the HUD hides its controls and the end screen opens
    // The HUD's reload badge is up (no spare rounds): a reload then costs a rewarded ad.
    bool reloadNeedsAd = false;
    bool isRotating = false;  // the carried body is being turned
    eng::Vector3 speed;       // its turn, Euler degrees per frame in the carry point's own space
    bool isHit = false;    // the crosshair ray hit something this frame
    eng::RaycastHit crosshairHit;

    void Awake() override;
    void Start() override;
    void SetUp() override;
    // A contact hit flashes the screen and points an arrow at the attacker.
    void OnGetHit(Entity* attacker) override;
    void Dead() override;
    void BatchUpdate(float deltaTime) override;
    void OnAttack() override;
    void OnWeaponChange(Weapon* weapon) override;

    // The fire control's phases: a press fires one shot of a single-shot weapon, holding fires
    // an automatic one from the frame update.
    void Fire(eng::InputActionPhase phase);
    void TryReload(eng::InputActionPhase phase);
    // The rotate control: turns the carried body while held, (x, y) about its x and z axes.
    void OnTryRotate(eng::InputActionPhase phase, eng::Vector2 value);
    // A let-go body stops turning, so the next grab does not start spinning on its own.
    void SetCarried(eng::Rigidbody* body, eng::Transform* carryPoint) override;
    // A number key: the inventory's weapon `control` - 1.
    void OnTryEquipWeapon(eng::InputActionPhase phase, std::string_view control);
    // Back at the spawn point, full health, the first slot's weapon being taken out.
    void Respawn();
    void ResetKinematic();

    // Turns the body and its look together, so the look does not ease it back.
    void Look(eng::Quaternion rotation) override;
    void TryAim(eng::InputActionPhase phase);
    // The interact control: leaves the vehicle the player sits in (when there is a way out), else
    // enters the one in reach.
    void TryInteract();
    void Interact(Interactable& interactable);
    // Out of the vehicle, whatever the way out: onto its roof when boxed in.
    void CancelInteract();
    // Finds the vehicle in front of the camera anchor; true when one is in reach.
    bool CheckInteract();
    // Where leaving puts the player: the spot it got in from when that is free and in a clear
    // line from the seat, else the nearest such spot around the vehicle; none when boxed in.
    std::optional<eng::Vector3> ExitPosition(const eng::Transform& vehicle) const;
    // The equipped scope's look multiplier; 1 without a scope.
    virtual float GetScopeSens() const;
    // What the first-person look multiplies this frame's look axis by: the scope's while aiming.
    float LookMultiplier() const { return lookMultiplier_; }
    eng::Vector2 GetInputLook() const { return GetInputData()->axisLook; }
    eng::Vector2 GetInputMove() const { return GetInputData()->axisMove; }

    // Where the crosshair points: what the ray hit (not the player itself), or its far end.
    eng::Vector3 EndCrosshairPos() const;
    eng::Vector3 AimPoint() const override { return EndCrosshairPos(); }

    // Respawn and the end of the death view point the first-person camera back at the anchor.
    void LookAlive();
    void LookDead();

private:
    // Its entity has run out of hit points; a player built without an entity never dies.
    bool Died() const;
    bool InDeepWater() const;
    void UpdateCam(float deltaTime);
    void CastCrosshair();
    void ShowArms(bool shown);

    float lookMultiplier_ = 1;
};

}  // namespace Orvan::Kel::FPS
