#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/services/AdFormat.h"

namespace eng {

enum class BannerPosition { TopCenter, TopLeft, TopRight, Centered, BottomCenter, BottomLeft, BottomRight };

// The banner as it should look now; `visible` is false while there is nothing to show.
struct BannerView {
    bool visible = false;
    BannerPosition position = BannerPosition::TopCenter;
    float heightDp = 50;
    Color background = Color::black;
};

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

// Draws full-screen ads (and the banner, if it likes); the UI provides one, headless runs use a
// timer that watches every ad to its end.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(AdPresentation presentation) = 0;
    // Called whenever the banner changes; presenters that draw no banner ignore it.
    virtual void ShowBanner(const BannerView& banner) { (void)banner; }
};

}  // namespace eng
