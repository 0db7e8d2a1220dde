#include "game/ui/UIRate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/core/PrefInfo.h"
#include "game/ui/UIPlay.h"

namespace Orvan::Kel::UI {
namespace {

void Click() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayClickSFX();
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void UIRate::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void UIRate::Show() {
    currentRate = -1;
    SetActive(rateBtn, false);
    for (const auto& star : listActiveStars) SetActive(star, false);
    UIBase::Show();
}

void UIRate::SelectStar(int index) {
    Click();
    SetActive(rateBtn, true);
    for (size_t i = 0; i < listActiveStars.size(); ++i) SetActive(listActiveStars[i], static_cast<int>(i) < index);
    currentRate = index;
    if (index <= 3) return;
    PrefInfo::SetRated();
    if (UIPlay* hud = UIPlay::instance.get()) {
        hud->actionOnRate = [self = eng::Ref<UIRate>(this)] {
            if (UIRate* rate = self.get()) rate->RateToClose();
        };
        hud->RequestReview();
    }
}

void UIRate::Rate() {
    Click();
    if (currentRate != -1 && currentRate <= 3) Hide();
}

void UIRate::CloseRate() {
    eng::Log::Error("close rate");
    Click();
    Hide();
}

void UIRate::RateToClose() { Hide(); }

}  // namespace Orvan::Kel::UI
