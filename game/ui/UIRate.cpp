/*
 * Takes a star rating and decides what follows. A low one leaves the prompt up until Rate closes
 * it; a high one starts the store review through UIPlay, whose actionOnRate calls back to close
 * it.
 */
#include "game/ui/UIRate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/core/PrefInfo.h"
#include "game/ui/UIPlay.h"

namespace Orvan::Kel::UI {
void UIRate::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void UIRate::Show() {
    // -1 stands for no choice yet, and Rate does nothing while it holds.
    currentRate = -1;
    SetShown(rateBtn, false);
    for (const auto& star : listActiveStars) SetShown(star, false);
    UIBase::Show();
}

void UIRate::SelectStar(int index) {
    PlayClick();
    SetShown(rateBtn, true);
    // The index counts from 1 and i from 0, so an index of 4 lights places 0 to 3.
    for (size_t i = 0; i < listActiveStars.size(); ++i) SetShown(listActiveStars[i], static_cast<int>(i) < index);
    currentRate = index;
    if (index <= 3) return;
    PrefInfo::SetRated();
    if (UIPlay* hud = UIPlay::instance.get()) {
        // Stored before the request, because UIPlay runs it once the review has launched without
        // error.
        hud->actionOnRate = [self = eng::Ref<UIRate>(this)] {
            if (UIRate* rate = self.get()) rate->RateToClose();
        };
        hud->RequestReview();
    }
}

void UIRate::Rate() {
    PlayClick();
    if (currentRate != -1 && currentRate <= 3) Hide();
}

void UIRate::CloseRate() {
    eng::Log::Error("close rate");
    PlayClick();
    Hide();
}

void UIRate::RateToClose() { Hide(); }

}  // namespace Orvan::Kel::UI
