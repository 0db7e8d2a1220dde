/*
 * Forwards the game's ad requests to the AdsManager singleton. The two show calls first honour the
 * isShowAds switch, then record the placement tag and pass the request on; the other calls go
 * straight through and ignore the switch.
 */
#include "game/ads/AdsUtility.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AdsPosition.h"

void AdsUtility::ShowRewardedAds(const std::string& position, std::function<void()> SucceededAction) {
    if (!isShowAds) {
        if (SucceededAction) SucceededAction();
        return;
    }
    // The tag is stored before the ad is requested, because the manager's paid-impression callback
    // reads it from AdsPosition rather than from the request.
    AdsPosition::positionRewarded = position;
    AdsManager::Instance().ShowRewardedAd(position, std::move(SucceededAction));
}

void AdsUtility::ShowInterstitialAds(const std::string& position, std::function<void()> ClosedAction) {
    if (!isShowAds) {
        if (ClosedAction) ClosedAction();
        return;
    }
    AdsPosition::positionInterstitial = position;
    AdsManager::Instance().ShowInterstitialAd(position, std::move(ClosedAction));
}

bool AdsUtility::IsRewardedAdsReady() { return AdsManager::Instance().IsRewardedReady(); }
void AdsUtility::SetBannerVisibility(bool flag) { AdsManager::Instance().SetBannerAdVisibility(flag); }
bool AdsUtility::ShowAppOpenAds() { return AdsManager::Instance().ShowAppOpenAd(); }
void AdsUtility::SetRemovedAds(bool flag) { AdsManager::Instance().SetRemovedAds(flag); }
float AdsUtility::GetBannerHeightInPixels(bool& bannerSizeReady) {
    return AdsManager::Instance().GetBannerHeightInPixels(bannerSizeReady);
}
bool AdsUtility::Initialized() { return AdsManager::Instance().Initialized(); }
