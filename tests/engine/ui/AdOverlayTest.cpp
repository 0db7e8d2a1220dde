/*
 * Tests the full-screen ad and banner overlay on a simulated clock, so that no real waiting is
 * needed. Two tests hand the overlay a presentation directly and read back the counters its
 * callbacks raise. The other two set it as the presenter of an ad network, which must be
 * initialised and then given time to load before the overlay has something to show. Time moves on
 * through engine frames of 0.02 s.
 */
#include <optional>

#include "engine/services/AdNetwork.h"
#include "engine/ui/AdOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/TestAdSettings.h"

namespace eng {
namespace {

struct AdOverlayTest : UIFixture {
    void SetUp() override {
        UIFixture::SetUp();
        overlay = &AdOverlay::Create();
        Frame();
    }

    AdPresentation Presentation(AdFormat format, float seconds, bool skippable) {
        AdPresentation p;
        p.format = format;
        p.countdownSeconds = seconds;
        p.skippable = skippable;
        // The callbacks capture this, so a presentation must not be used after the fixture is
        // gone.
        p.clicked = [this] { ++clicks; };
        p.closed = [this](bool watched) {
            ++closes;
            watchedToEnd = watched;
        };
        return p;
    }

    void RunSeconds(float seconds) {
        // The small slack absorbs rounding in the running sum. For 0.1 s the loop runs five
        // frames, and a sum that lands just under 0.1 does not add a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) Frame();
    }

    AdOverlay* overlay = nullptr;
    int clicks = 0;
    int closes = 0;
    // Stays empty until an ad closes, which keeps "not closed yet" apart from "closed unwatched".
    std::optional<bool> watchedToEnd;
};

TEST_F(AdOverlayTest, TheCloseButtonUnlocksWhenTheCountdownEndsEvenWithTheGamePaused) {
    Time::SetTimeScale(0);
    overlay->Present(Presentation(AdFormat::Interstitial, 5, false));
    Frame();
    EXPECT_TRUE(overlay->panel().gameObject().activeInHierarchy());
    EXPECT_FALSE(overlay->closeButton().interactable);
    EXPECT_EQ(overlay->countdownLabel().text, "Ad ends in 5");
    overlay->closeButton().Click();
    EXPECT_EQ(closes, 0);

    // One frame and 4 s have now passed, about 4.02 s of the 5, and the label still shows 1 for
    // the 0.98 s left, so it rounds up.
    RunSeconds(4.0f);
    EXPECT_EQ(overlay->countdownLabel().text, "Ad ends in 1");
    RunSeconds(1.1f);
    EXPECT_TRUE(overlay->closeButton().interactable);
    overlay->panel().Click();
    EXPECT_EQ(clicks, 1);

    overlay->closeButton().Click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(watchedToEnd, true);
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_FALSE(overlay->panel().gameObject().activeInHierarchy());
    // The scale is set through a static call, not on this test's engine, so it is put back to 1.
    // The checks above are EXPECT, so a failed one still reaches this line.
    Time::SetTimeScale(1);
}

TEST_F(AdOverlayTest, SkippingARewardedAdEarlyClosesItUnwatched) {
    overlay->Present(Presentation(AdFormat::Rewarded, 15, true));
    Frame();
    // Skippable means the button works from the start; closing after about 3 of the 15 seconds
    // then reports false.
    EXPECT_TRUE(overlay->closeButton().interactable);
    EXPECT_EQ(overlay->countdownLabel().text, "Reward in 15");
    RunSeconds(3);
    overlay->closeButton().Click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(watchedToEnd, false);
}

TEST_F(AdOverlayTest, TheNetworkGrantsARewardThroughTheOverlayOnlyAfterTheFullWatch) {
    const AdSettings settings = TestAdSettings();
    AdNetwork ads(settings);
    ads.SetPresenter(overlay);
    int rewards = 0, hidden = 0;
    ads.rewarded().rewardReceived.Add([&](const std::string&, const AdReward&, const AdInfo&) { ++rewards; });
    ads.rewarded().hidden.Add([&](const std::string&, const AdInfo&) { ++hidden; });
    ads.Initialize({});
    RunSeconds(0.3f);
    ads.LoadAd(settings.rewardedUnit);
    RunSeconds(0.6f);
    ASSERT_TRUE(ads.IsAdReady(settings.rewardedUnit));

    ads.ShowAd(settings.rewardedUnit, "End");
    RunSeconds(0.1f);
    ASSERT_TRUE(overlay->isShowing());
    // These seconds come on top of the 0.1 s already shown, so the countdown has run out when the
    // button is clicked.
    RunSeconds(ads.simulation().rewardedSeconds);
    overlay->closeButton().Click();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(AdOverlayTest, TheBannerShowsOnceLoadedAtItsAdaptiveHeightAndPlace) {
    const AdSettings settings = TestAdSettings();
    AdNetwork ads(settings);
    ads.SetPresenter(overlay);
    ads.Initialize({});
    RunSeconds(0.3f);
    ads.CreateBanner(settings.bannerUnit, BannerPosition::TopCenter);
    ads.SetBannerBackgroundColor(settings.bannerUnit, Color::black);
    // Asked for before the load has finished: the request is kept and takes effect once the banner
    // arrives.
    ads.ShowBanner(settings.bannerUnit);
    Frame();
    EXPECT_FALSE(overlay->banner().gameObject().activeInHierarchy());  // nothing loaded yet
    RunSeconds(0.6f);
    ASSERT_TRUE(overlay->banner().gameObject().activeInHierarchy());
    const Rect top = overlay->banner().rectTransform()->rect();
    EXPECT_FLOAT_EQ(top.height, 90);  // 1920 dp wide at 160 dpi: the tallest adaptive banner
    EXPECT_FLOAT_EQ(top.width, 1920);

    ads.SetBannerPosition(settings.bannerUnit, BannerPosition::BottomLeft);
    Frame();
    // A corner position does not span the screen: the width drops from 1920 to 320.
    EXPECT_FLOAT_EQ(overlay->banner().rectTransform()->rect().width, 320);
    ads.HideBanner(settings.bannerUnit);
    Frame();
    EXPECT_FALSE(overlay->banner().gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace eng
