#pragma once
#include <memory>
#include <cstddef>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class AsyncOperation;
class Image;
class Text;
}  // namespace eng

// The loading screen: loads the home scene behind a progress bar and moving dots, gives the ad
// layer its window for an app-open ad (not on the very first launch), then lets the home scene in.
class GameLoader : public eng::Component {
public:
    static constexpr int START_DELAY_MILLISECONDS = 300;
    static constexpr int LOAD_DELAY_MILLISECONDS = 500;
    static constexpr int REVEAL_DELAY_MILLISECONDS = 200;
    static constexpr float AD_WINDOW_SECONDS = 7;
    // Bound on the first launch's wait for the ad SDK, so a start-up that never finishes cannot
    // keep the player on the loading screen for good.
    static constexpr float AD_INIT_WAIT_LIMIT_SECONDS = 15;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::Image> progressImg;
    std::string loadingText = "Loading";
    eng::CancellationTokenSource canToken;
    bool isShowedOpenAd = false;
    float timeWaitAdsInit = 5;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetShowedOpenAd() { isShowedOpenAd = true; }

private:
    eng::Task<> Begin();
    eng::Task<> LoadSequence();
    void SetFill(float fill);
    // Every sound is made and handed to the audio device on the loading screen, so none is made
    // mid-game: a first shot neither stalls its frame nor grows the heap. This makes the next one;
    // false once all are made.
    bool PrepareNextSound();
    eng::Task<> PrepareSounds(eng::CancellationToken alive);

    eng::CancellationTokenSource lifetime_;
    size_t soundsPrepared_ = 0;
};
