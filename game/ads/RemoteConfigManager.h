#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/RemoteConfig.h"

// Tuning values fetched from the remote-configuration service. The static values start at their
// built-in defaults, take the values stored by the last run at initialisation and the fetched
// ones after a successful fetch, which are stored again for the next start.
class RemoteConfigManager : public eng::Component {
public:
    static inline float waitAdsStartDelay = 90;
    static inline float interstitialAd_Interval = 60;
    static inline float interstitialAdRewarded_Interval = 20;
    static inline float interstitialAd_MinReloadFailedDelay = 2;
    static inline float interstitialAd_MaxReloadFailedDelay = 128;
    static inline float rewardedAd_MinReloadFailedDelay = 2;
    static inline float rewardedAd_MaxReloadFailedDelay = 128;
    static inline int minLevelShowAd = 2;
    static inline int minLevelTurningShowAd = 2;
    static inline int minLevelSpongeShowAd = 1;
    static inline int minLevelColorShowAd = 2;
    static inline int minLevelPatternShowAd = 2;
    static inline int minLevelDecalResetShowAd = 1;
    static inline int minLevelTurningResetShowAd = 2;
    static inline int minLevelSpongeResetShowAd = 2;
    static inline int minLevelColorResetShowAd = 2;
    static inline int minLevelPatternResetShowAd = 2;
    static inline bool showSprayCanFirst = true;
    static inline std::string showRateLevelData = "3|6|14|25";
    static inline std::string ad_config;
    static inline std::string ad_config_key = "ad_unit_id_pool";
    static inline bool useMaxBanner = false;
    static inline std::vector<int> showRateLevels;

    // Puts every static value back to its built-in default (a new process starts there).
    static void ResetToDefaults();

    // `serverFile` is the remote-configuration "server" the service fetches from.
    explicit RemoteConfigManager(std::filesystem::path serverFile = {}) : service_(std::move(serverFile)) {}

    eng::Event<bool> OnFetchCompleted;
    bool isDataFetched = false;

    void Initialize();
    void LoadData();
    void FetchDataAsync();
    void FetchComplete(eng::FetchOutcome outcome);
    void RefrectProperties();
    static void GetShowRateLevels();
    void SaveData();

    eng::RemoteConfig& service() { return service_; }

private:
    eng::RemoteConfig service_;
};
