#pragma once
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector3.h"
#include "game/player/HumanController.h"

namespace Orvan::Kel::FPS {

// The one player character: its per-frame flow (aim, move, fall return) fed by the input
// record of the touch controls, and its camera set-up.
class PlayerController : public HumanController {
public:
    static inline eng::Ref<PlayerController> instance;

    // A fall below this height returns the player to where it started.
    static constexpr float FALL_HEIGHT = -20;

    bool holdToAim = true;
    bool holdingButtonAim = false;
    eng::Vector3 spawnPos;
    bool isReady = false;  // the bots may look for targets

    void Awake() override;
    void Start() override;
    void SetUp() override;
    // A contact hit flashes the screen and points an arrow at the attacker.
    void OnGetHit(Entity* attacker) override;
    void BatchUpdate(float deltaTime) override;

    void TryAim(eng::InputActionPhase phase);
    // The equipped scope's look multiplier; 1 without a scope.
    virtual float GetScopeSens() const { return 1; }
    // What the first-person look multiplies this frame's look axis by: the scope's while aiming.
    float LookMultiplier() const { return lookMultiplier_; }
    eng::Vector2 GetInputLook() const { return GetInputData()->axisLook; }
    eng::Vector2 GetInputMove() const { return GetInputData()->axisMove; }

    // Respawn and the end of the death view point the first-person camera back at the anchor.
    void LookAlive();

    bool aiming() const { return aiming_; }

private:
    bool aiming_ = false;
    float lookMultiplier_ = 1;
};

}  // namespace Orvan::Kel::FPS
