#include "game/startup/GameLoader.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/audio/Synth.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsUtility.h"
#include "game/ads/AnalyticsManager.h"
#include "game/core/GameUtility.h"
#include "game/startup/LoadingText.h"
#include "game/core/PrefInfo.h"

void GameLoader::Start() { Begin().Forget(); }

void GameLoader::OnDisable() { canToken.Cancel(); }

void GameLoader::OnDestroy() {
    canToken.Cancel();
    lifetime_.Cancel();
    AdsEventManager::OnAppOpenAdReadyToShow.Remove(this);
}

bool GameLoader::PrepareNextSound() {
    const std::span<const std::string_view> sounds = eng::Synth::Names();
    if (soundsPrepared_ == sounds.size()) return false;
    if (std::shared_ptr<eng::AudioClip> clip = eng::AudioClip::Find(sounds[soundsPrepared_++])) clip->buffer();
    return true;
}

// One a frame while the home scene loads; whatever is left when it is let in is made then.
eng::Task<> GameLoader::PrepareSounds(eng::CancellationToken alive) {
    while (PrepareNextSound()) co_await eng::Async::NextFrame(alive);
}

void GameLoader::SetFill(float fill) {
    if (eng::Image* bar = progressImg.get()) bar->fillAmount = std::min(fill, 1.0f);
}

eng::Task<> GameLoader::Begin() {
    co_await eng::Async::Delay(START_DELAY_MILLISECONDS, false, lifetime_.Token());
    eng::Application::SetTargetFrameRate(60);
    LoadSequence().Forget();
    canToken = eng::CancellationTokenSource();
    LoadingText::Animate(text, loadingText, this, canToken.Token()).Forget();
}

eng::Task<> GameLoader::LoadSequence() {
    const eng::CancellationToken alive = lifetime_.Token();
    eng::Log::Info("start load");
    co_await eng::Async::Delay(LOAD_DELAY_MILLISECONDS, false, alive);

    AdsEventManager::OnAppOpenAdReadyToShow.Add(this, [this] { SetShowedOpenAd(); });
    std::shared_ptr<eng::AsyncOperation> operation = eng::SceneManager::LoadSceneAsync(GameUtility::HOME_SCENE);
    operation->allowSceneActivation = false;
    PrepareSounds(alive).Forget();
    SetFill(0);
    float barTimer = 0;

    const bool firstLaunch = PrefInfo::IsFirstTimeOpen();
    if (firstLaunch) {
        PrefInfo::SetOpened();
        eng::Log::Error("First Open");
    }
    const bool mayShowAds = !firstLaunch;
    eng::Log::Info("start show app open ads");
    if (mayShowAds) AdsUtility::ShowAppOpenAds();
    const float adWindowStart = eng::Time::time();

    // The bar moves at a tenth per second whatever the real progress, and rests at 0.9 ...
    while (operation->progress() < 0.9f) {
        barTimer += eng::Time::deltaTime();
        SetFill(std::min(barTimer / 10, 0.9f));
        co_await eng::Async::NextFrame(alive);
    }
    // ... then fills the last tenth from the reported 0.9 in about a second. Read once the load
    // got there: a copy taken inside the wait above would lag a frame behind, at 0 for a load
    // that finishes at once, and the bar would take ten seconds.
    float progress = operation->progress();
    for (float fill = 0; fill < 1;) {
        progress += eng::Time::deltaTime() / 10;
        fill = progress;
        SetFill(fill);
        if (mayShowAds && !isShowedOpenAd) AdsUtility::ShowAppOpenAds();
        co_await eng::Async::NextFrame(alive);
    }
    co_await eng::Async::WaitWhile([] { return AdsManager::Instance().IsShowingAppOpenAds(); }, alive);
    AdsEventManager::OnAppOpenAdReadyToShow.Remove(this);

    if (firstLaunch) {
        float waited = 0;
        while (waited < timeWaitAdsInit || !AdsUtility::Initialized()) {
            if (waited >= AD_INIT_WAIT_LIMIT_SECONDS) {
                eng::Log::Warning("Ads did not start within ", AD_INIT_WAIT_LIMIT_SECONDS, " s; going on without them");
                break;
            }
            co_await eng::Async::NextFrame(alive);
            waited += eng::Time::deltaTime();
        }
    } else {
        // No longer subscribed here, so the call's own answer ends the window.
        while (!isShowedOpenAd && eng::Time::time() - adWindowStart < AD_WINDOW_SECONDS) {
            if (AdsUtility::ShowAppOpenAds()) SetShowedOpenAd();
            co_await eng::Async::NextFrame(alive);
        }
    }
    // An ad that went up at the end of the window is on screen from the next frame on; the home
    // scene waits behind it.
    if (isShowedOpenAd) {
        co_await eng::Async::NextFrame(alive);
        co_await eng::Async::WaitWhile([] { return AdsManager::Instance().IsShowingAppOpenAds(); }, alive);
    }

    co_await eng::Async::Delay(REVEAL_DELAY_MILLISECONDS, false, alive);
    eng::Log::Info("load done");
    while (PrepareNextSound()) {
    }
    operation->allowSceneActivation = true;
    if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->LogEvent("Open_Game");
}
