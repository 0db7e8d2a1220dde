#pragma once
#include <filesystem>
#include <string>

namespace eng {

// The publishing account's SDK key and ad-unit identifiers. They come from a settings file,
// never from code, and are never written to the log.
struct AdSettings {
    std::string sdkKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string appOpenUnit;

    // Reads {"sdk_key": "...", "ad_units": {"banner": "...", "interstitial": "...",
    // "rewarded": "...", "app_open": "..."}}. On failure `error` names the file and the field,
    // never a value, and `settings` is unchanged.
    static bool Load(const std::filesystem::path& file, AdSettings& settings, std::string& error);
    // An 86-character key of letters, digits and underscores; unit ids of 16 lowercase hex digits.
    bool Validate(std::string& error) const;
};

}  // namespace eng
