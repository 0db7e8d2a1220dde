// The shipped player on the first map with the play screens: death, the end screen's three ways
// back, the timed gun offer, and the HUD following the weapon in hand.
#include "tests/game/player/PlayerFixture.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/automation/AutomationCommands.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AssetDatabase.h"
#include "engine/ui/UIAutomation.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/characters/Entity.h"
#include "game/ui/UIEnd.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIUnlockGun.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponData.h"

using namespace eng;
using namespace Orvan::Kel::UI;

namespace {

// Each case starts from the remote defaults with ads not yet started, then loads the player's map.
// The helpers count in frames of DT, so their waits keep running while an offer holds the time
// scale at 0.
struct EndScreenTest : PlayerFixture {
    void SetUp() override {
        AdsManager::started = false;  // a fresh process
        // Comes before Load so that the scene starts with the defaults rather than with intervals
        // set by an earlier case.
        RemoteConfigManager::ResetToDefaults();
        Load();
    }
    // The intervals are static and outlive the fixture, so a case that shortens them would
    // otherwise change the pacing of tests run later in the same process.
    void TearDown() override { RemoteConfigManager::ResetToDefaults(); }

    UIEnd& end() { return *UIEnd::instance; }
    UIPlay& hud() { return *UIPlay::instance; }
    // The added half rounds to the nearest whole frame: at 60 frames a second, 2.5 s becomes 150.5
    // before the cast and 150 frames after it. Without it, a quotient just under 150 would lose a
    // frame.
    void Seconds(float s) { Frames(static_cast<int>(s / DT + 0.5f)); }
    // The condition is tested before each frame, so one that already holds costs no frames.
    // Running out of time is silent, so the outcome needs its own check afterwards.
    template <class Condition>
    void Until(Condition condition, float limit) {
        for (float t = 0; t < limit && !condition(); t += DT) Frames(1);
    }
    // 1000 is ten times the 100 hit points the player starts with, so one hit kills; the half
    // second lets the end screen come up. A failed ASSERT leaves only this helper, and the calling
    // case runs on.
    void Die() {
        ASSERT_EQ(AutomationCommands::Run("damage", {"Player", "1000"}), "");
        Seconds(0.5f);
    }
    // An empty answer from the command means the tap was made; the two frames let the screens
    // react before the next check.
    void Tap(const std::string& widget) {
        ASSERT_EQ(AutomationCommands::Run("tap-widget", {widget}), "");
        Frames(2);
    }
    // As a weapon pick-up would, so the bar shows that gun twice.
    void TakeIntoReplaceableSlot(const std::string& title) {
        const auto* gun = AssetDatabase::Shared().Find<Orvan::Kel::Monet::WeaponData>(title);
        // Needs a player with a replaceable slot, since the result is dereferenced. On the loaded
        // player that is slot 2, which holds the Rifle: putting a Shotgun there makes the Rifle
        // the gun the player lacks.
        player().ReplaceWeapon(player().inventory->GetIndex(gun), *player().GetReplacableWeaponSlot());
    }
    // at() throws on the index -1 that stands for no offer, which fails the case instead of
    // reading outside the list.
    std::string Offered(const UIGunOffer& screen) { return screen.itemDatas.at(screen.currentIndex)->title; }
    std::string InSlot(size_t slot) { return player().weaponSlots.at(slot).weapon->weaponData->title; }
    bool Alive() { return !player().IsDead(); }
};

// A gun the player already holds would only sit on the bar twice: the offer is one it lacks.
TEST_F(EndScreenTest, DeathOffersAGunThePlayerLacksAndTheWatchedAdRespawnsWithItInTheReplaceableSlot) {
    EXPECT_FALSE(end().IsVisible());
    Die();
    ASSERT_TRUE(end().IsVisible()) << "holding every gun on offer, the way back still comes";
    EXPECT_FALSE(hud().controlObj->activeSelf()) << "the controls go with the player's life";
    // With no gun to offer the index is -1, and the offer's parts and icons stay hidden while
    // RESPAWN still works.
    EXPECT_EQ(end().currentIndex, -1);
    for (const auto& part : end().offerParts) EXPECT_FALSE(part->activeSelf());
    for (const auto& icon : end().icons) EXPECT_FALSE(icon->activeSelf());
    Tap("RESPAWN");  // no interstitial is due in the first seconds
    ASSERT_TRUE(Alive());

    TakeIntoReplaceableSlot("Shotgun");
    ASSERT_EQ(InSlot(3), "Shotgun");
    Seconds(1);
    Die();
    EXPECT_EQ(Offered(end()), "Rifle") << "not the Shotgun it holds twice";
    for (const auto& part : end().offerParts) EXPECT_TRUE(part->activeSelf());
    // The icons run parallel to the guns on offer, so only the one at currentIndex may be lit.
    for (size_t i = 0; i < end().icons.size(); ++i)
        EXPECT_EQ(end().icons[i]->activeSelf(), static_cast<int>(i) == end().currentIndex);

    // The rewarded ad needs some frames to load, and the way back with a gun depends on it being
    // ready when the button is tapped.
    Until([] { return AdsManager::Instance().IsRewardedReady(); }, 10);
    Tap("WITH GUN");
    Until([&] { return !end().IsVisible(); }, 40);
    EXPECT_FALSE(end().IsVisible());
    EXPECT_TRUE(Alive());
    EXPECT_TRUE(hud().controlObj->activeSelf());
    // The Rifle comes back to slot 2, so the reward has replaced the second Shotgun.
    EXPECT_EQ(InSlot(2), "Rifle");
    Seconds(1);
    EXPECT_TRUE(player().equippedWeapon);
    EXPECT_FALSE(player().holstered || player().holstering) << "a weapon is drawn";
}

// Settings do not stop the game: a death behind them brings the end screen over them, its
// buttons taking the touches at once.
TEST_F(EndScreenTest, DyingWithSettingsOpenShowsTheEndScreenOnTop) {
    Tap("SettingsButton");
    ASSERT_TRUE(UISetting::instance->IsVisible());
    Die();
    // Tapped as a widget instead of calling OnClickRepawn, since the point is that the touch
    // reaches the button with the settings still open beneath.
    Tap("RESPAWN");
    EXPECT_FALSE(end().IsVisible());
    EXPECT_TRUE(Alive());
}

TEST_F(EndScreenTest, PlainRespawnAfterTheInterstitialStepAndHomeLeaveTheMap) {
    Die();
    end().OnClickRepawn();  // within the first seconds no interstitial is due: at once
    Seconds(0.2f);
    EXPECT_FALSE(end().IsVisible());
    EXPECT_TRUE(Alive());
    EXPECT_EQ(InSlot(2), "Rifle");

    Die();
    end().OnClickToHome();
    Seconds(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "HomeScene");
}

TEST_F(EndScreenTest, GunOfferComesByTheRemoteIntervalsPausesTheGameAndRestartsItsIntervalOnClose) {
    RemoteConfigManager::waitAdsStartDelay = 2;
    RemoteConfigManager::interstitialAd_Interval = 3;
    UIUnlockGun& offer = *UIUnlockGun::instance;
    TakeIntoReplaceableSlot("Shotgun");
    // Load has already run with the defaults, so the timer is set again for the shorter intervals
    // to count. With an interval of 3 s the offer is still away after 2.5 s and up by 3.5 s.
    hud().UpdateTimeShowUnlock();
    Seconds(2.5f);
    EXPECT_FALSE(offer.IsVisible()) << "not before the interval";
    Seconds(1);
    ASSERT_TRUE(offer.IsVisible());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Offered(offer), "Rifle");

    offer.OnClickClose();
    Frames(2);
    EXPECT_FALSE(offer.IsVisible());
    EXPECT_EQ(Time::timeScale(), 1);
    // timerUnlock is a moment in game time, set on closing. Two frames have passed since then,
    // about 0.03 s, which the tolerance of 0.1 covers.
    EXPECT_NEAR(hud().timerUnlock, Time::time() + 3, 0.1f);
    Seconds(2.5f);
    EXPECT_FALSE(offer.IsVisible());

    Die();  // a due offer waits while the end screen is up
    // The interval ran out 3 s after closing. This wait ends about 5 s after it (2.5 + 0.5 + 2),
    // so the offer is overdue and the end screen is what holds it back.
    Seconds(2);
    EXPECT_FALSE(offer.IsVisible());
    end().OnClickRepawn();
    Seconds(0.2f);
    EXPECT_TRUE(offer.IsVisible());
    offer.Hide();
}

TEST_F(EndScreenTest, TheGunOfferStaysAwayWhileThePlayerHoldsEveryGunOnIt) {
    RemoteConfigManager::waitAdsStartDelay = 0;
    RemoteConfigManager::interstitialAd_Interval = 1;
    // An interval of 1 s fits twice into the wait below. No extra Shotgun is taken here, so the
    // player still holds the Rifle and nothing is left to offer.
    hud().UpdateTimeShowUnlock();
    Seconds(2.5f);
    EXPECT_FALSE(UIUnlockGun::instance->IsVisible());
    EXPECT_EQ(AutomationCommands::Run("open-screen", {"UIUnlockGun"}), "no gun to offer: the player holds every one");
    EXPECT_FALSE(UIUnlockGun::instance->IsVisible());
}

// CLOSE, tapped with a thumb still on the stick, closes the offer and resumes the game whatever
// else is going on; each case plays on from the one before, as a session would.
TEST_F(EndScreenTest, TheOffersCloseButtonAlwaysClosesIt) {
    UIUnlockGun& offer = *UIUnlockGun::instance;
    AdNetwork& network = *AdsManager::Instance().network();
    TakeIntoReplaceableSlot("Shotgun");  // so a gun is lacking to offer
    const auto nothing = [] {};
    // A set interstitial value is compared with whether an ad was seen after the tap on CLOSE; an
    // unset one leaves that unchecked. An ASSERT inside a lambda ends only that lambda, so the
    // loop still goes on to close the offer.
    struct Case {
        const char* what;
        std::function<void()> before;  // before the offer comes
        std::function<void()> during;  // while it is up
        std::optional<bool> interstitial;  // unset: as the pacing has it
    };
    // The order matters: the first two cases need the early seconds in which no interstitial is
    // due, and the failing one counts its 61 s from the interstitial shown just before it.
    const Case cases[] = {
        {"within the first seconds, no interstitial due", nothing, nothing, false},
        {"an app-open ad over it, the app left and come back",
         nothing,
         [&] {
             Until([] { return AdsManager::Instance().IsAppOpenAdAvailable(); }, 5);
             engine.SetApplicationPaused(true);
             Frames(1);
             engine.SetApplicationPaused(false);
             Frames(1);
             ASSERT_TRUE(network.isShowingAd()) << "an app-open ad comes back with the app";
             // The app-open ad must be over before CLOSE is tapped, or the sampling in the loop
             // below would count it as an interstitial.
             Until([&] { return !network.isShowingAd(); }, 20);
             ASSERT_TRUE(offer.IsVisible());
         },
         false},
        {"an interstitial shown first", [&] { Seconds(11); }, nothing, true},
        {"the interstitial failing to show",
         [&] {
             Seconds(61);  // past the interval after the last one
             // Makes the interstitial fail on display, so closing the offer must not depend on an
             // ad having run.
             network.simulation().displayFailures[AdFormat::Interstitial] = {true};
         },
         nothing, {}},
        {"after UNLOCK's rewarded ad failed to show",
         [&] { network.simulation().displayFailures[AdFormat::Rewarded] = {true}; },
         [&] {
             // Checked first so that the tap on UNLOCK reaches the display failure rather than
             // stopping for want of a loaded ad.
             ASSERT_TRUE(AdsManager::Instance().IsRewardedReady());
             ASSERT_TRUE(UIAutomation::Tap("UnlockButton", 2));
             Seconds(1);
             ASSERT_TRUE(offer.IsVisible()) << "no reward, no gun: the offer stays for its close button";
         },
         {}},
        {"the player killed under it, back through RESPAWN",
         nothing,
         [&] {
             Die();
             ASSERT_TRUE(end().IsVisible()) << "the end screen comes over the offer";
             Tap("RESPAWN");
             Until([&] { return !end().IsVisible(); }, 20);
             ASSERT_TRUE(Alive());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Opens the offer directly instead of waiting for the HUD's interval.
        offer.SetUp();
        Frames(2);
        ASSERT_TRUE(offer.IsVisible());
        ASSERT_EQ(Time::timeScale(), 0);
        c.during();
        HoldStick({0, 80});
        Frames(2);
        ASSERT_TRUE(UIAutomation::Tap("CloseOffer", 2));
        bool adShown = false;
        // An interstitial comes and goes while the offer is still up, so it is noted frame by
        // frame; a single look after the loop would miss it.
        for (float t = 0; t < 20 && offer.IsVisible(); t += DT) {
            Frames(1);
            adShown = adShown || network.isShowingAd();
        }
        EXPECT_FALSE(offer.IsVisible());
        if (c.interstitial) {
            EXPECT_EQ(adShown, *c.interstitial);
        }
        EXPECT_EQ(Time::timeScale(), 1);
        // The stick is let go only now, so the whole close ran with a touch held down, and the
        // next case starts without one.
        Up(1);
        Frames(2);
    }
}

TEST_F(EndScreenTest, WithAdsOffTheHudNeverOffersAGun) {
    RemoteConfigManager::waitAdsStartDelay = 0;
    RemoteConfigManager::interstitialAd_Interval = 1;
    hud().isShowAds = false;
    Seconds(3);
    EXPECT_FALSE(UIUnlockGun::instance->IsVisible());
}

}  // namespace

namespace {

TEST_F(EndScreenTest, ContextButtonsFollowTheWeaponInHandAndAnEmptyPoolReloadsAfterAWatchedAd) {
    player().Equip(0);  // the pistol, after the gravity gun that comes out first
    Seconds(1);
    UIPlay& h = hud();
    h.OnWeaponChange(nullptr);  // before anything is in hand
    EXPECT_FALSE(h.reloadBtn->activeSelf());
    EXPECT_FALSE(h.aimBtn->activeSelf());
    EXPECT_FALSE(h.reloadAdsImg->activeSelf());

    Orvan::Kel::FPS::Weapon& gun = *player().equippedWeapon;
    h.OnWeaponChange(&gun);
    EXPECT_TRUE(h.reloadBtn->activeSelf());
    EXPECT_TRUE(h.aimBtn->activeSelf());
    EXPECT_FALSE(h.reloadAdsImg->activeSelf()) << "spare rounds left";

    // Only the spare rounds go; the magazine stays loaded. The field is written directly, so
    // OnCheckReload is called by hand to bring the HUD and reloadNeedsAd up to date.
    gun.remainingAmmunition = 0;
    h.OnCheckReload();
    EXPECT_TRUE(h.reloadAdsImg->activeSelf());
    EXPECT_TRUE(player().reloadNeedsAd);
    const int loaded = gun.CurrentAmmunition();
    // The three phases make one complete press of the trigger. At least one round must be gone, or
    // the later wait for the ammunition to equal loaded would end at once and prove nothing.
    for (auto phase : {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled})
        player().Fire(phase);
    Seconds(0.5f);
    ASSERT_LT(gun.CurrentAmmunition(), loaded);

    Until([] { return AdsManager::Instance().IsRewardedReady(); }, 10);
    player().TryReload(InputActionPhase::Started);
    Seconds(1);
    EXPECT_EQ(gun.remainingAmmunition, 0) << "nothing before the ad is watched";
    // The limit has to cover both the ad and the reload that follows it.
    Until([&] { return gun.CurrentAmmunition() == loaded; }, 40);
    EXPECT_EQ(gun.CurrentAmmunition(), loaded) << "one magazine given, then reloaded";
    EXPECT_FALSE(h.reloadAdsImg->activeSelf());
}

}  // namespace
