#pragma once
#include <utility>
#include <vector>

#include "engine/services/AdNetwork.h"
#include "game/ads/AdsManager.h"
#include "tests/support/TestAdSettings.h"

// The platform's ad network, with every full-screen ad recorded so a test closes it watched or
// skipped. Built before the engine, it outlives the ad manager subscribed to it.
struct RecordedAdNetwork {
    class RecordingPresenter : public eng::AdPresenter {
    public:
        void Present(eng::AdPresentation presentation) override { shown.push_back(std::move(presentation)); }
        std::vector<eng::AdPresentation> shown;
    };

    RecordingPresenter presenter;
    eng::AdNetwork network{TestAdSettings()};
    RecordedAdNetwork() {
        network.SetPresenter(&presenter);
        AdsManager::started = false;  // a fresh process
    }
};
