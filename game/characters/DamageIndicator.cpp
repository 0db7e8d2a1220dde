/*
 * Runs one hit marker's countdown and turns it against the player's view. SetHit stores the
 * attacker's position and restarts the countdown; each UpdateDirection then works out the angle
 * afresh from that stored point.
 */
#include "game/characters/DamageIndicator.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Orvan::Kel::FPS {

namespace {
constexpr float NO_POSITION = 9.9999994e-11f;  // squared length
}

void DamageIndicator::SetHit(eng::Vector3 position) {
    if (position.sqrMagnitude() < NO_POSITION) return;
    attackDirection = position;
    alpha = fadeTime;
}

void DamageIndicator::UpdateDirection(const eng::Transform& player, float deltaTime) {
    alpha -= deltaTime;
    const eng::Vector3 at = player.position();
    rhs = eng::Vector3{attackDirection.x - at.x, 0, attackDirection.z - at.z}.normalized();
    forward = player.forward();
    const float side = forward.z * rhs.x - forward.x * rhs.z > 0 ? 90.0f : -90.0f;
    // Straight to the right the dot is 0 and side is 90, giving 90; directly behind, the dot is -1
    // and the cross term 0, giving 2 * -90 = -180.
    rotationOffset = (1 - eng::Vector3::Dot(forward, rhs)) * side;
    // The countdown has already run above, so an indicator without a pivot still becomes free.
    if (!indicatorPivot) return;
    if (indicatorAlpha) indicatorAlpha->alpha = alpha;
    indicatorPivot->SetLocalEulerAngles({eulerAngle.x, eulerAngle.y, -rotationOffset});
}

void DamageIndicator::OnDisable() {
    if (indicatorAlpha) indicatorAlpha->alpha = 0;
}

}  // namespace Orvan::Kel::FPS
