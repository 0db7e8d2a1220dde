#pragma once
#include <chrono>
#include <string>

namespace eng {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

// The format names revenue reports use: "banner", "interstitial", "rewarded", "app_open".
const char* ToString(AdFormat format);
bool ParseAdFormat(const std::string& name, AdFormat& format);

// What the network knows about a loaded or shown ad.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars, for the impression
    std::chrono::system_clock::time_point loadedAt{};
};

struct AdError {
    static constexpr int NO_FILL = 204;
    static constexpr int NO_NETWORK = -1009;
    static constexpr int NOT_INITIALIZED = -5601;
    static constexpr int UNKNOWN_AD_UNIT = -5602;
    static constexpr int NOT_READY = -24;
    static constexpr int ALREADY_SHOWING = -23;
    static constexpr int DISPLAY_FAILED = -4205;

    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label = "coins";
    int amount = 1;
};

}  // namespace eng
