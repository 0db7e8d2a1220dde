#pragma once
#include <functional>

#include "engine/services/AdFormat.h"

namespace eng {

// One full-screen ad to put on screen. The countdown runs on real time; closing is allowed once
// it has run out, and before that only when `skippable` (a rewarded ad, which then grants no
// reward). The presenter calls `closed` exactly once.
struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    float countdownSeconds = 5;
    bool skippable = false;
    std::function<void()> clicked;
    std::function<void(bool watchedToEnd)> closed;
};

// Draws full-screen ads; the UI provides one, headless runs use a timer that watches every ad
// to its end.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(AdPresentation presentation) = 0;
};

}  // namespace eng
