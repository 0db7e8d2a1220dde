#pragma once

// The door the rest of the game uses to the ad layer.
class AdsUtility {
public:
    // Tries to put an app-open ad on screen now; false when none can be shown.
    static bool ShowAppOpenAds();
    static void SetRemovedAds(bool flag);
    // True once the ad SDK has finished its start-up.
    static bool Initialized();
};
