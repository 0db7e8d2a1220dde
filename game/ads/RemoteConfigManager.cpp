/*
 * Moves the tuning values between the static members, the key-value store, the service's defaults
 * and the values it fetches. Initialize loads the stored values, hands them to the service as
 * defaults and starts a fetch; after a successful one, FetchComplete activates the result and
 * RefrectProperties copies it into the statics, rebuilds the level list and saves. Two tables
 * drive the float and integer values through these steps, while strings and flags are handled by
 * name beside them. The statics are shared by the whole process and keep their values when a fetch
 * fails.
 */
#include "game/ads/RemoteConfigManager.h"

#include <array>
#include <cfloat>
#include <climits>
#include <ctime>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"
#include "engine/services/KeyValueStore.h"

using eng::PlayerPrefs;

namespace {

using Self = RemoteConfigManager;

// The values kept in the key-value store under their remote keys, in declaration order.
struct FloatValue {
    const char* key;
    // Points at the static member itself, so writing through the table changes what the game
    // reads.
    float* value;
    // Repeats the initialiser in the class; change both together, or a reset would differ from a
    // fresh start.
    float builtIn;
};
struct IntValue {
    const char* key;
    int* value;
    int builtIn;
};

// A row here is enough to have a value reset, loaded, offered as a default, read from the service
// and saved. The size must match the rows: a spare element would hold null pointers, and the loops
// dereference every entry.
const std::array<FloatValue, 6> FLOAT_VALUES{{
    {"interstitialAd_Interval", &Self::interstitialAd_Interval, 60},
    {"interstitialAdRewarded_Interval", &Self::interstitialAdRewarded_Interval, 20},
    {"interstitialAd_MinReloadFailedDelay", &Self::interstitialAd_MinReloadFailedDelay, 2},
    {"interstitialAd_MaxReloadFailedDelay", &Self::interstitialAd_MaxReloadFailedDelay, 128},
    {"rewardedAd_MinReloadFailedDelay", &Self::rewardedAd_MinReloadFailedDelay, 2},
    {"rewardedAd_MaxReloadFailedDelay", &Self::rewardedAd_MaxReloadFailedDelay, 128},
}};

const std::array<IntValue, 10> INT_VALUES{{
    {"minLevelShowAd", &Self::minLevelShowAd, 2},
    {"minLevelTurningShowAd", &Self::minLevelTurningShowAd, 2},
    {"minLevelSpongeShowAd", &Self::minLevelSpongeShowAd, 1},
    {"minLevelColorShowAd", &Self::minLevelColorShowAd, 2},
    {"minLevelPatternShowAd", &Self::minLevelPatternShowAd, 2},
    {"minLevelDecalResetShowAd", &Self::minLevelDecalResetShowAd, 1},
    {"minLevelTurningResetShowAd", &Self::minLevelTurningResetShowAd, 2},
    {"minLevelSpongeResetShowAd", &Self::minLevelSpongeResetShowAd, 2},
    {"minLevelColorResetShowAd", &Self::minLevelColorResetShowAd, 2},
    {"minLevelPatternResetShowAd", &Self::minLevelPatternResetShowAd, 2},
}};

// Shared by the load, default, read and save steps; a different spelling in one of them would lose
// the stored value.
constexpr const char* SHOW_RATE_LEVEL_DATA = "showRateLevelData";
constexpr const char* SHOW_SPRAY_CAN_FIRST = "showSprayCanFirst";
constexpr const char* USE_MAX_BANNER = "useMaxBanner";

std::string FormatUtc(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, where gmtime would share a static one between calls.
    gmtime_r(&seconds, &utc);
    // A four-digit year gives 23 characters plus the terminator, so 32 leaves room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

// Touches memory only: the store keeps its values, and a later LoadData brings them back over
// these defaults. The level list stays empty until GetShowRateLevels parses the text again.
void RemoteConfigManager::ResetToDefaults() {
    for (const FloatValue& entry : FLOAT_VALUES) *entry.value = entry.builtIn;
    for (const IntValue& entry : INT_VALUES) *entry.value = entry.builtIn;
    waitAdsStartDelay = 90;
    showSprayCanFirst = true;
    showRateLevelData = "3|6|14|25";
    ad_config.clear();
    ad_config_key = "ad_unit_id_pool";
    useMaxBanner = false;
    showRateLevels.clear();
}

void RemoteConfigManager::Initialize() {
    // Loading comes first so that the defaults below carry the values of the last run, where
    // something was stored, and not the built-in ones.
    LoadData();
    std::map<std::string, eng::RemoteConfig::DefaultValue> defaults;
    for (const FloatValue& entry : FLOAT_VALUES) defaults[entry.key] = static_cast<double>(*entry.value);
    defaults[SHOW_RATE_LEVEL_DATA] = showRateLevelData;
    for (const IntValue& entry : INT_VALUES) defaults[entry.key] = static_cast<long>(*entry.value);
    defaults[SHOW_SPRAY_CAN_FIRST] = showSprayCanFirst;
    defaults[ad_config_key] = ad_config;
    defaults[USE_MAX_BANNER] = useMaxBanner;
    service_.SetDefaults(defaults);
    eng::Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigManager::LoadData() {
    // The current value is the fallback, so a key that was never stored leaves its member
    // unchanged.
    for (const FloatValue& entry : FLOAT_VALUES) *entry.value = PlayerPrefs::GetFloat(entry.key, *entry.value);
    for (const IntValue& entry : INT_VALUES) *entry.value = PlayerPrefs::GetInt(entry.key, *entry.value);
    showRateLevelData = PlayerPrefs::GetString(SHOW_RATE_LEVEL_DATA, showRateLevelData);
    // Stored as an integer: 1 is true and any other number reads as false.
    showSprayCanFirst = PlayerPrefs::GetInt(SHOW_SPRAY_CAN_FIRST, showSprayCanFirst ? 1 : 0) == 1;
    GetShowRateLevels();
}

void RemoteConfigManager::FetchDataAsync() {
    eng::Log::Info("Fetching data...");
    // The callback captures this, so the manager must still exist when the service reports back.
    service_.FetchAsync(std::chrono::seconds(0), [this](eng::FetchOutcome outcome) { FetchComplete(outcome); });
}

// The outcome passed in only chooses the first log line; what happens next depends on the status
// in the service's info. Each status handled here ends in one OnFetchCompleted call, with true
// only for Success.
void RemoteConfigManager::FetchComplete(eng::FetchOutcome outcome) {
    switch (outcome) {
        case eng::FetchOutcome::Cancelled: eng::Log::Info("Fetch canceled."); break;
        case eng::FetchOutcome::Faulted: eng::Log::Info("Fetch encountered an error."); break;
        case eng::FetchOutcome::Completed: eng::Log::Info("Fetch completed successfully!"); break;
    }
    const eng::RemoteConfigInfo& info = service_.info();
    const uint64_t frame = eng::Time::frameCount();
    switch (info.lastFetchStatus) {
        case eng::LastFetchStatus::Success:
            // Activation comes before RefrectProperties, which reads through the service, and
            // listeners run last so that they find the new values in place.
            service_.Activate();
            eng::Log::Info("Remote data loaded and ready (last fetch time ", FormatUtc(info.fetchTime), ").", frame);
            RefrectProperties();
            OnFetchCompleted.Invoke(true);
            break;
        case eng::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == eng::FetchFailureReason::Throttled)
                eng::Log::Info("Fetch throttled until ", FormatUtc(info.throttledEndTime), frame);
            else
                eng::Log::Info("Fetch failed for unknown reason", frame);
            OnFetchCompleted.Invoke(false);
            break;
        case eng::LastFetchStatus::Pending:
            eng::Log::Info("Latest Fetch call still pending.", frame);
            OnFetchCompleted.Invoke(false);
            break;
    }
}

// A value the server holds in a type that does not fit is skipped, keeping the current value,
// so a typo on the server cannot turn an interval into 0.
void RemoteConfigManager::RefrectProperties() {
    std::string rejected;
    // Collects every refusal into one text for a single warning, for example: minLevelShowAd
    // (expected an integer, found "two").
    auto reject = [&rejected](const std::string& key, const char* expected, const std::string& found) {
        rejected += (rejected.empty() ? "" : ", ") + key + " (expected " + expected + ", found \"" + found + "\")";
    };
    double number = 0;
    for (const FloatValue& entry : FLOAT_VALUES) {
        const eng::ConfigValue value = service_.GetValue(entry.key);
        // The range is checked before the cast because converting a double outside the range of
        // float is undefined. 1e300 is rejected here, and so is NaN, which fails both comparisons.
        if (value.TryDouble(number) && number >= -FLT_MAX && number <= FLT_MAX)
            *entry.value = static_cast<float>(number);
        else
            reject(entry.key, "a number", value.text);
    }
    for (const IntValue& entry : INT_VALUES) {
        const eng::ConfigValue value = service_.GetValue(entry.key);
        // With a 32-bit int, 3000000000 is a valid number but exceeds INT_MAX (2147483647), so it
        // is reported and the old value stays.
        if (value.TryDouble(number) && number >= INT_MIN && number <= INT_MAX)
            *entry.value = static_cast<int>(number);
        else
            reject(entry.key, "an integer", value.text);
    }
    showRateLevelData = service_.GetString(SHOW_RATE_LEVEL_DATA);
    bool flag = false;
    const eng::ConfigValue sprayCan = service_.GetValue(SHOW_SPRAY_CAN_FIRST);
    if (sprayCan.TryBoolean(flag))
        showSprayCanFirst = flag;
    else
        reject(SHOW_SPRAY_CAN_FIRST, "true or false", sprayCan.text);
    if (!rejected.empty()) eng::Log::Warning("Remote config: kept the current values of ", rejected);
    GetShowRateLevels();
    // Saves the merged result: accepted values together with the ones that were kept.
    SaveData();
    isDataFetched = true;
}

void RemoteConfigManager::GetShowRateLevels() {
    showRateLevels.clear();
    size_t begin = 0;
    // "3|6|14|25" has 9 characters and its pieces start at 0, 2, 4 and 7. The last one ends at 9,
    // begin becomes 10 and the loop stops. The <= lets an empty piece start exactly at the end,
    // where substr is still valid.
    while (begin <= showRateLevelData.size()) {
        size_t end = showRateLevelData.find('|', begin);
        if (end == std::string::npos) end = showRateLevelData.size();
        // A piece that does not parse is skipped; the others keep their order.
        if (int level = 0; eng::ParseNumber(std::string_view(showRateLevelData).substr(begin, end - begin), level))
            showRateLevels.push_back(level);
        begin = end + 1;
    }
}

void RemoteConfigManager::SaveData() {
    // Lives until the function returns, so that all the writes below fall within one batch.
    const eng::KeyValueStore::Batch batch(PlayerPrefs::store());
    for (const FloatValue& entry : FLOAT_VALUES) PlayerPrefs::SetFloat(entry.key, *entry.value);
    for (const IntValue& entry : INT_VALUES) PlayerPrefs::SetInt(entry.key, *entry.value);
    PlayerPrefs::SetString(SHOW_RATE_LEVEL_DATA, showRateLevelData);
    PlayerPrefs::SetInt(SHOW_SPRAY_CAN_FIRST, showSprayCanFirst ? 1 : 0);
}
