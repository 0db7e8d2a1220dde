#pragma once
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Ref.h"
#include "game/bots/RandomAttackBots.h"

namespace Orvan::Kel::FPS {

// Hits with its fists like a lensman and, as its special, holds "IsAttacking" while its laser
// animation plays; a blow landing during the special does nothing.
class TitanBeaconController : public RandomAttackBot {
public:
    bool isSpecial = false;

    using RandomAttackBot::OnAttack;
    void SetUp() override;
    void OnAttack() override { PlayRandomAttack(2); }
    void Special() override;
    void AnimationAttack() override;
    void EndAttack() override;
};

// The beacon's laser: each special event of the titan's animation sends a laser from `lens`
// at the titan's target, aimed a metre above its feet.
class BeaconLaser : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Ref<eng::Transform> lens;
    eng::Ref<TitanBeaconController> controller;

    void Awake() override;
    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace Orvan::Kel::FPS
