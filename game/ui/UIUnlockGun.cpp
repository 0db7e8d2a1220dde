/*
 * Offers a reward for a rewarded advertisement and stops game time while the panel is up. UIPlay
 * opens it through SetUp, and both buttons close it from an advertisement callback.
 */
#include "game/ui/UIUnlockGun.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdsUtility.h"
#include "game/ui/UIPlay.h"

namespace Orvan::Kel::UI {
namespace {
constexpr const char* PLACEMENT = "UIUnlock";
}  // namespace

void UIUnlockGun::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void UIUnlockGun::OnEnable() {
    if (!gameObject().activeInHierarchy()) return;  // hidden while it was set up
    pausing_ = true;
    eng::Time::SetTimeScale(0);
}

void UIUnlockGun::OnDisable() {
    // Time is set going again only if this panel stopped it, so a disable without a matching pause
    // leaves the time scale alone.
    if (!std::exchange(pausing_, false)) return;
    eng::Time::SetTimeScale(1);
}

void UIUnlockGun::SetUp() {
    // With nothing to offer, the panel stays down and time runs on.
    if (PrepareOffer()) Show();
}

void UIUnlockGun::OnClickUnlock() {
    AdsUtility::ShowRewardedAds(PLACEMENT, [self = eng::Ref<UIUnlockGun>(this)] {
        // The reward arrives later, when the panel may already be gone.
        UIUnlockGun* offer = self.get();
        if (!offer) return;
        offer->GrantOffer();
        offer->Hide();
    });
}

void UIUnlockGun::OnClickClose() {
    AdsUtility::ShowInterstitialAds(PLACEMENT, [self = eng::Ref<UIUnlockGun>(this)] {
        if (UIUnlockGun* offer = self.get()) offer->Hide();
    });
}

void UIUnlockGun::Hide() {
    UIBase::Hide();
    if (UIPlay* hud = UIPlay::instance.get()) hud->UpdateTimeShowUnlock();
}

}  // namespace Orvan::Kel::UI
