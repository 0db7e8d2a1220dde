#pragma once
#include <string>

#include "engine/services/AdSettings.h"

// Valid settings for the simulated ad network. The key ends in a word a log check can look for.
inline eng::AdSettings TestAdSettings() {
    eng::AdSettings settings;
    settings.sdkKey = std::string(80, 'k') + "SECRET";
    settings.bannerUnit = "b0b0b0b0b0b0b0b0";
    settings.interstitialUnit = "1111aaaa2222bbbb";
    settings.rewardedUnit = "3333cccc4444dddd";
    settings.appOpenUnit = "5555eeee6666ffff";
    return settings;
}
