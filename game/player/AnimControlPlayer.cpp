/*
 * Copies the player's state onto the arms' animator and starts reload animations. UpdateAnimator
 * first ends a reload that has nothing left to insert, then writes the locomotion, aiming, pose
 * and death parameters from the controller, its movement component and its entity. Reload raises
 * the flag that UpdateAnimator later clears.
 */
#include "game/player/AnimControlPlayer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/characters/AnimHash.h"
#include "game/characters/Entity.h"
#include "game/player/HumanController.h"
#include "game/player/MovementComponent.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

// A round-by-round reload loops its insert while "Reloading" holds. It stops once the magazine
// is full, and also once the reserve is empty, which would otherwise loop it for ever.
void AnimControlPlayer::UpdateAnimator() {
    eng::Animator* own = animator.get();
    HumanController* human = controller.get();
    if (!own || !human) return;
    const float dt = eng::Time::deltaTime();

    Weapon* weapon = human->equippedWeapon.get();
    // A magazine of 8 holding 8 gives 8 - 8 = 0 and ends the loop; so does one holding 5 with
    // nothing in reserve.
    if (own->GetBool(AnimHash::Reloading) && weapon &&
        (weapon->AmmunitionTotal() - weapon->CurrentAmmunition() <= 0 || weapon->AmmounitionRemaining() <= 0)) {
        own->SetBool(AnimHash::Reloading, false);
        // The weapon has an animator with the same flag, so both are cleared in the same frame to
        // stop together.
        if (eng::Animator* weaponAnimator = weapon->animator.get()) weaponAnimator->SetBool(AnimHash::Reloading, false);
    }

    const InputData& input = *human->GetInputData();
    const MovementComponent* body = human->movement.get();
    own->SetFloat(AnimHash::AimingSpeedMultiplier, aimingSpeedMultiplier);
    // The sign is dropped, so looking left at -0.5 and right at 0.5 both give 0.5.
    own->SetFloat(AnimHash::Turning, std::fabs(input.axisLook.x), dampTimeTurning, dt);
    own->SetFloat(AnimHash::Horizontal, input.axisMove.x, dampTimeLocomotion, dt);
    own->SetFloat(AnimHash::Vertical, input.axisMove.y, dampTimeLocomotion, dt);
    own->SetFloat(AnimHash::AimingAlpha, human->aiming ? 1.0f : 0.0f, dampTimeAiming, dt);
    // Without a movement component the player counts as off the ground, and below as neither
    // sprinting nor crouching.
    own->SetFloat(AnimHash::PlayRateLocomotion, body && body->IsGrounded() ? 1.0f : 0.0f, 0.2f, dt);
    own->SetBool(AnimHash::Aim, human->aiming);
    own->SetBool(AnimHash::Running, body && body->IsSprinting());
    own->SetBool(AnimHash::Crouching, body && body->IsCrouching());
    const Entity* entity = human->entity.get();
    // A missing entity counts as alive.
    own->SetBool(AnimHash::Dead, entity && entity->currentHp <= 0);
}

void AnimControlPlayer::Reload(std::string_view reloadState) {
    eng::Animator* own = animator.get();
    HumanController* human = controller.get();
    if (!own || !human) return;
    own->Play(reloadState, layerActions, 0);
    // Copied from the controller and not simply set to true, so the controller's flag has to be up
    // to date before this call.
    own->SetBool(AnimHash::Reloading, human->reloading);
}

}  // namespace Orvan::Kel::FPS
