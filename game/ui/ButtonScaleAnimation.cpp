/*
 * Turns button presses and releases into scale tweens. Each handler measures how much of its leg
 * is left and passes that share to ScaleTo as a fraction of the duration.
 */
#include "game/ui/ButtonScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"

namespace Orvan::Kel::UI {
namespace {

// How much of the way from `from` to `to` the current scale still has to go.
float Remaining(float current, float from, float to) {
    // Equal scales leave no way to go and would divide by zero below.
    if (from == to) return 0;
    // Going from 1 to 0.9, a current scale of 0.95 gives 0.5, hence 0.1 s of the default 0.2 s.
    return eng::Mathf::Clamp01((current - to) / (from - to));
}

}  // namespace

void ButtonScaleAnimation::Awake() {
    auto* button = GetComponent<eng::Button>();
    if (!button) return;
    button->onPress.Add(this, [this](const eng::PointerEventData&) { OnPress(); });
    button->onRelease.Add(this, [this](const eng::PointerEventData&) { OnRelease(); });
}

void ButtonScaleAnimation::OnPress() {
    ScaleTo(targetScale, Remaining(transform().localScale().x, normalScale.x, targetScale.x));
}

void ButtonScaleAnimation::OnRelease() {
    ScaleTo(normalScale, Remaining(transform().localScale().x, targetScale.x, normalScale.x));
}

void ButtonScaleAnimation::ScaleTo(eng::Vector2 scale, float remaining) {
    // Stops the opposite leg first, so two tweens never pull at the same scale.
    tween_.Kill();
    tween_ = eng::Tweens::Scale(transform(), {scale.x, scale.y, 1}, remaining * scaleDuration).SetLink(*this);
}

}  // namespace Orvan::Kel::UI
