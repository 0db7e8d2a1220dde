#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/AdFormat.h"

namespace eng {

// How the simulated ad network behaves: fill rate, latency, scripted outcomes and "no network".
// Tests set it directly; play reads it from a JSON file (--ads-config).
struct AdSimulation {
    double fill = 1.0;                 // chance a load without a scripted outcome fills
    float initLatencySeconds = 0.2f;
    float loadLatencySeconds = 0.5f;
    bool noNetwork = false;            // on top of Application::internetReachability
    double revenue = 0.0015;           // US dollars per impression
    std::string networkName = "Kel Test Network";
    float interstitialSeconds = 5;     // countdowns before an ad may be closed
    float rewardedSeconds = 15;
    float appOpenSeconds = 5;
    uint32_t seed = 1;
    // A full-screen ad covers the app as on a phone: the application pauses while it shows.
    bool pausesApplication = true;
    // Scripted outcomes, used up one per load or show before the fill rate applies.
    std::map<AdFormat, std::deque<bool>> loadFills;        // true: filled, false: no fill
    std::map<AdFormat, std::deque<bool>> displayFailures;  // true: the show fails

    float CountdownSeconds(AdFormat format) const;

    // Reads {"fill": 0.9, "init_latency_seconds": 0.2, "latency_seconds": 0.5, "no_network": false,
    // "revenue": 0.002, "network": "...", "seed": 1, "pauses_application": true,
    // "countdown_seconds": {"interstitial": 5, "rewarded": 15, "app_open": 5},
    // "load_sequence": {"rewarded": ["fail", "fill"]}, "display_failures": {"interstitial": [true]}};
    // every field optional. On failure `error` says where and `simulation` is unchanged.
    static bool Load(const std::filesystem::path& file, AdSimulation& simulation, std::string& error);
};

}  // namespace eng
