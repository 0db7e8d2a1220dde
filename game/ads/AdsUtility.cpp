#include "game/ads/AdsUtility.h"

#include "game/ads/AdsManager.h"

bool AdsUtility::ShowAppOpenAds() { return AdsManager::Instance().ShowAppOpenAd(); }
void AdsUtility::SetRemovedAds(bool flag) { AdsManager::Instance().SetRemovedAds(flag); }
bool AdsUtility::Initialized() { return AdsManager::Instance().Initialized(); }
