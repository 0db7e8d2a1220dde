#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/HumanController.h"

namespace Orvan::Kel::FPS {

class Interactable;

// Where the player sat down from, in the vehicle's own space, so leaving puts it back beside
// the vehicle however the vehicle has moved.
struct LeftData {
    eng::Vector3 localPos;
    eng::Vector3 localDirection;
};

// The one player character: its per-frame flow (aim, move, fall return) fed by the input
// record of the touch controls, and its camera set-up.
class PlayerController : public HumanController {
public:
    static inline eng::Ref<PlayerController> instance;

    // A fall below this height returns the player to where it started.
    static constexpr float FALL_HEIGHT = -20;
    static constexpr float INTERACT_DISTANCE = 5;  // reach of the ray that finds vehicles
    static constexpr float CROSSHAIR_RANGE = 1000;

    bool holdToAim = true;
    bool holdingButtonAim = false;
    eng::Vector3 spawnPos;
    bool isReady = false;  // the bots may look for targets
    eng::Ref<Interactable> currentInteractable;
    LeftData leftData;
    eng::Event<> onDetectInteractable;    // every frame a vehicle is in reach
    eng::Event<> onUnDetectInteractable;  // every frame none is
    eng::Event<> onInteract;
    eng::Event<> onCancelInteract;
    bool isHit = false;    // the crosshair ray hit something this frame
    eng::RaycastHit crosshairHit;

    void Awake() override;
    void Start() override;
    void SetUp() override;
    // A contact hit flashes the screen and points an arrow at the attacker.
    void OnGetHit(Entity* attacker) override;
    void BatchUpdate(float deltaTime) override;

    // Turns the body and its look together, so the look does not ease it back.
    void Look(eng::Quaternion rotation) override;
    void TryAim(eng::InputActionPhase phase);
    // The interact control: leaves the vehicle the player sits in, else enters the one in reach.
    void TryInteract();
    void Interact(Interactable& interactable);
    void CancelInteract();
    // Finds the vehicle in front of the camera anchor; true when one is in reach.
    bool CheckInteract();
    // Where leaving puts the player: the spot it got in from when that is free, else the nearest
    // free spot around the vehicle.
    eng::Vector3 ExitPosition(const eng::Transform& vehicle) const;
    // The equipped scope's look multiplier; 1 without a scope.
    virtual float GetScopeSens() const { return 1; }
    // What the first-person look multiplies this frame's look axis by: the scope's while aiming.
    float LookMultiplier() const { return lookMultiplier_; }
    eng::Vector2 GetInputLook() const { return GetInputData()->axisLook; }
    eng::Vector2 GetInputMove() const { return GetInputData()->axisMove; }

    // Where the crosshair points: what the ray hit (not the player itself), or its far end.
    eng::Vector3 EndCrosshairPos() const;

    // Respawn and the end of the death view point the first-person camera back at the anchor.
    void LookAlive();

    bool aiming() const { return aiming_; }

private:
    void CastCrosshair();

    bool aiming_ = false;
    float lookMultiplier_ = 1;
};

}  // namespace Orvan::Kel::FPS
