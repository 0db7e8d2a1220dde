#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/KeyValueStore.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPosition.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "tests/support/TestAdSettings.h"

// A fresh process as the ad layer sees it: built-in remote values, an empty in-memory store, a
// simulated ad network with valid units, and an engine stepped at 50 frames per second.
struct AdsFixture : ::testing::Test {
    static constexpr float STEP = 0.02f;

    std::optional<eng::AdNetwork> network;  // outlives the engine, as the platform SDK does
    std::optional<eng::Engine> engine;

    void SetUp() override {
        eng::PlayerPrefs::store() = eng::KeyValueStore();
        RemoteConfigManager::ResetToDefaults();
        AdsManager::started = false;
        AdsPosition::positionAppOpen.clear();
        eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine.emplace();
        network.emplace(TestAdSettings());
    }

    void TearDown() override {
        engine.reset();
        network.reset();
    }

    void Run(float seconds) { engine->RunFrames(static_cast<int>(seconds / STEP + 0.5f), STEP); }
    // Frames until `condition` holds, at most `limit` seconds; returns the seconds it took.
    template <class Condition>
    float RunUntil(Condition condition, float limit = 60) {
        float elapsed = 0;
        while (!condition() && elapsed < limit) {
            engine->Frame(STEP);
            elapsed += STEP;
        }
        return elapsed;
    }
};
