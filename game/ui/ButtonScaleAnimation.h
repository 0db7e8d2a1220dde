#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/services/Tween.h"

namespace Orvan::Kel::UI {

// Shrinks (or grows) the button toward targetScale while pressed and springs back on release.
// Each leg takes the share of scaleDuration that is left of its way, so a press released
// half-way springs back in half the time.
class ButtonScaleAnimation : public eng::Component {
public:
    eng::Vector2 normalScale{1, 1};
    eng::Vector2 targetScale{0.9f, 0.9f};
    float scaleDuration = 0.2f;

    void Awake() override;
    void OnPress();
    void OnRelease();

private:
    void ScaleTo(eng::Vector2 scale, float remaining);

    eng::Tween tween_;
};

}  // namespace Orvan::Kel::UI
