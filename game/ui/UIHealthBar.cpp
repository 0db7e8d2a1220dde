/*
 * Mirrors the bound entity's hit points on healthBar at once and lets fakeHealthBar glide after
 * it. Start subscribes to the entity's change event, which calls OnUpdateHealthBar, and a drop can
 * start the DoChange coroutine. The handle c is kept so that the next drop can stop a trail still
 * running.
 */
#include "game/ui/UIHealthBar.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/characters/Entity.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::UI {

void UIHealthBar::Start() {
    FPS::PlayerController* player = FPS::PlayerController::instance.get();
    if (!player || !player->entity) return;
    bound_ = player->entity;
    // Taking off an earlier subscription first keeps this bar to one handler on the event.
    bound_->onCurrentHPChange.Remove(this);
    bound_->onCurrentHPChange.Add(this, [this](int value, int total) { OnUpdateHealthBar(value, total); });
}

void UIHealthBar::OnDestroy() {
    if (bound_) bound_->onCurrentHPChange.Remove(this);
}

void UIHealthBar::OnUpdateHealthBar(int value, int total) {
    if (!healthBar) return;
    // A record without hit points reads as an empty bar rather than a fill of NaN.
    const float percent = total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
    // The comparison needs the old fill, so it has to come before fillAmount is overwritten below.
    if (healthBar->fillAmount >= percent) {
        StopCoroutine(c);
        const FPS::PlayerInput* input = FPS::PlayerInput::instance.get();
        if (input && input->isUsingUI) c = StartCoroutine(DoChange(percent));
    }
    healthBar->fillAmount = percent;
}

eng::Routine UIHealthBar::DoChange(float percent) {
    if (!fakeHealthBar) co_return;
    const float from = fakeHealthBar->fillAmount;
    float timer = 0;
    // Halfway through, at 0.075 s, a trail going from 1.0 to 0.4 stands at 0.7.
    while (timer <= TRAIL_SECONDS) {
        if (!fakeHealthBar) co_return;
        fakeHealthBar->fillAmount = from + eng::Mathf::Clamp01(timer / TRAIL_SECONDS) * (percent - from);
        timer += eng::Time::deltaTime();
        co_await eng::WaitForNextFrame{};
    }
    if (fakeHealthBar) fakeHealthBar->fillAmount = percent;
}

}  // namespace Orvan::Kel::UI
