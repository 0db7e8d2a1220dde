#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/characters/Controller.h"
#include "game/player/InputData.h"

namespace Orvan::Kel::FPS {

class Entity;
class MovementComponent;

// A next bot: no animation, no search interval. Every free frame it picks the nearest enemy,
// turns to it and runs at it; once the enemy is in its reach straight ahead its action runs,
// and the catch at the action's end hurts what is still in reach.
class NextBotController : public Controller {
public:
    eng::Ref<MovementComponent> movement;
    InputData inputData;
    eng::Ref<Entity> target;
    eng::Quaternion targetQuaternion;

    bool IsAttacking() const { return isAttacking_; }

    void Awake() override;
    void SetUp() override;
    void OnDead() override;
    void Dead() override;
    // Carried by the gravity gun, its path agent must not walk the body away.
    void Freeze() override;
    void UnFreeze() override;
    void BatchUpdate(float deltaTime) override;

    virtual void ActionToTarget();
    virtual void LookTarget();
    virtual void Attack();
    // The catch: a contact hit on the target if it is still within reach ahead.
    virtual void OnAttack();
    virtual void Teleport(eng::Vector3 pos);
    virtual void Hide();
    virtual void Show();
    virtual void AnimationEndedAttack();
    virtual void Look(eng::Quaternion l);

    float GetDistanceTarget();
    bool IsTargetInRange() { return GetDistanceTarget() < MinRange(); }

private:
    float MinRange() const;

    bool isAttacking_ = false;
};

}  // namespace Orvan::Kel::FPS
