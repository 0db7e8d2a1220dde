/*
 * Builds a small startup world of boot, loading and home scenes, and records what happens in it
 * with game times. SetUp registers the scenes and hooks the log, the app-open ad events and scene
 * loading. Launch then loads scene 0, after which a test advances frames and reads the recorded
 * times or the loading bar. The log sink and the ad listeners capture the fixture, so TearDown
 * detaches them before the base fixture is torn down.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsUtility.h"
#include "game/startup/GameInitilizing.h"
#include "game/startup/GameLoader.h"
#include "game/core/GameUtility.h"
#include "game/core/PrefInfo.h"
#include "tests/game/ads/AdsFixture.h"

// Boot -> loading screen -> home with the real components, minus the look: the boot scene holds
// the ad and analytics managers, the loading scene a GameLoader with a label and a bar.
struct StartupFixture : AdsFixture {
    // Stays -1 until the home scene loads; HomeShown takes any value from 0 up as shown, so a load
    // at time 0 counts too.
    float homeShownAt = -1;
    std::vector<std::pair<float, std::string>> adEvents;  // game time, "ready" or "closed"
    struct TimedLine {
        float time;
        eng::LogLevel level;
        std::string text;
    };
    std::vector<TimedLine> logLines;

    // Game time of the first line reading `text` at `level`, or -1.
    float LoggedAt(std::string_view text, eng::LogLevel level = eng::LogLevel::Info) const {
        // Lines are kept in logging order, so the first exact match is also the earliest.
        for (const TimedLine& line : logLines)
            if (line.text == text && line.level == level) return line.time;
        return -1;
    }

    void SetUp() override {
        AdsFixture::SetUp();
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
            // The sink gets only a view of the text, so the line keeps its own copy.
            logLines.push_back({eng::Time::time(), level, std::string(text)});
        });
        AdsEventManager::OnAppOpenAdReadyToShow.Add(this, [this] { adEvents.push_back({eng::Time::time(), "ready"}); });
        AdsEventManager::OnAppOpenAdClosed.Add(this, [this] { adEvents.push_back({eng::Time::time(), "closed"}); });
        eng::SceneManager::AddScene("Boot", [](eng::Scene&) {
            eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
            eng::GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
            eng::GameObject::Create("GameInitilizing").AddComponent<GameInitilizing>();
        });
        eng::SceneManager::AddScene(std::string(GameUtility::LOAD_SCENE), [](eng::Scene&) {
            auto& loader = eng::GameObject::Create("GameLoader").AddComponent<GameLoader>();
            loader.loadingText = "Loading";
            loader.text = &eng::GameObject::Create("Text").AddComponent<eng::Text>();
            auto& bar = eng::GameObject::Create("Bar").AddComponent<eng::Image>();
            bar.type = eng::ImageType::Filled;
            // The bar starts empty, so Fill reads 0 until the loader moves it.
            bar.fillAmount = 0;
            loader.progressImg = &bar;
        });
        eng::SceneManager::AddScene(std::string(GameUtility::HOME_SCENE), [](eng::Scene&) { eng::GameObject::Create("Home"); });
        eng::SceneManager::sceneLoaded().Add(this, [this](eng::Scene& scene) {
            if (scene.name() == GameUtility::HOME_SCENE) homeShownAt = eng::Time::time();
        });
    }

    void TearDown() override {
        eng::Log::SetSink({});
        AdsEventManager::OnAppOpenAdReadyToShow.Remove(this);
        AdsEventManager::OnAppOpenAdClosed.Remove(this);
        AdsFixture::TearDown();
    }

    void Launch(bool firstTime) {
        // The preference is written before the scene loads, so the boot components already find it
        // when they are created.
        if (!firstTime) PrefInfo::SetOpened();
        eng::SceneManager::LoadScene(0);
    }

    static GameLoader* Loading() { return eng::FindObjectOfType<GameLoader>(); }
    // Returns -1 when no GameLoader exists, which tells a missing loading screen from an empty bar
    // at 0.
    static float Fill() { return Loading() ? Loading()->progressImg->fillAmount : -1; }
    bool HomeShown() const { return homeShownAt >= 0; }
};
