#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class CanvasGroup;
}

namespace Orvan::Kel::FPS {

// One arrow round the screen centre pointing at whoever hit the player, fading out over its
// display time. Free again once that time has run out.
class DamageIndicator : public eng::Component {
public:
    eng::Ref<eng::Transform> indicatorPivot;
    eng::Ref<eng::CanvasGroup> indicatorAlpha;
    float fadeTime = 1.5f;
    float alpha = 0;  // display time left
    float rotationOffset = 0;
    eng::Vector3 eulerAngle;
    eng::Vector3 forward;
    eng::Vector3 rhs;
    eng::Vector3 attackDirection;  // the attacker's position at the hit

    bool IsFree() const { return alpha <= 0; }
    // A hit from the world origin is taken for no position at all and shows nothing.
    void SetHit(eng::Vector3 position);
    // Counts down and turns the arrow as the player turns. The angle follows the cosine between
    // the view and the attacker: 0 ahead, 90 at the sides, 180 behind.
    void UpdateDirection(const eng::Transform& player, float deltaTime);
    void OnDisable() override;
};

}  // namespace Orvan::Kel::FPS
