// The shipped player on the first map with the play screens: death, the end screen's three ways
// back, the timed gun offer, and the HUD following the weapon in hand.
#include "tests/game/player/PlayerFixture.h"

#include "engine/automation/AutomationCommands.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/characters/Entity.h"
#include "game/ui/UIEnd.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UIUnlockGun.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponData.h"

using namespace eng;
using namespace Orvan::Kel::UI;

namespace {

struct EndScreenTest : PlayerFixture {
    void SetUp() override {
        // Static state outlives a single test, so both the ad manager's flag and the remote values
        // are reset before the map loads and its components can read them.
        AdsManager::started = false;  // a fresh process
        RemoteConfigManager::ResetToDefaults();
        Load();
    }
    // The tests write to the static remote values, so they are put back for whichever test runs
    // next.
    void TearDown() override { RemoteConfigManager::ResetToDefaults(); }

    UIEnd& end() { return *UIEnd::instance; }
    UIPlay& hud() { return *UIPlay::instance; }
    // Adding a half rounds to the nearest frame. Without it a quotient such as 29.999 would be cut
    // to 29 frames instead of 30.
    void Seconds(float s) { Frames(static_cast<int>(s / DT + 0.5f)); }
    // Steps one frame at a time and stops as soon as the condition holds or `limit` seconds of
    // game time have passed. Running out of time is not reported here, so callers check the
    // condition again afterwards.
    template <class Condition>
    void Until(Condition condition, float limit) {
        for (float t = 0; t < limit && !condition(); t += DT) Frames(1);
    }
    // The damage is far above the player's 100 hit points, so one call is enough; the half second
    // gives the end screen time to come up.
    void Die() {
        ASSERT_EQ(AutomationCommands::Run("damage", {"Player", "1000"}), "");
        Seconds(0.5f);
    }
    std::string Offered(const UIGunOffer& screen) { return screen.itemDatas.at(screen.currentIndex)->title; }
    std::string InSlot(size_t slot) { return player().weaponSlots.at(slot).weapon->weaponData->title; }
    bool Alive() { return !player().IsDead(); }
};

TEST_F(EndScreenTest, DeathOffersTheOtherGunAndTheWatchedAdRespawnsHoldingItInTheReplaceableSlot) {
    EXPECT_FALSE(end().IsVisible());
    Die();
    ASSERT_TRUE(end().IsVisible());
    EXPECT_FALSE(hud().controlObj->activeSelf()) << "the controls go with the player's life";
    EXPECT_EQ(InSlot(2), "Rifle");
    EXPECT_EQ(Offered(end()), "Shotgun");
    // Exactly one icon may be active, the one at the offered gun's index.
    for (size_t i = 0; i < end().icons.size(); ++i)
        EXPECT_EQ(end().icons[i]->activeSelf(), static_cast<int>(i) == end().currentIndex);

    // The ad has to be loaded before the button is pressed. The next wait then covers the whole
    // ad, the reward and the respawn that closes the screen.
    Until([] { return AdsManager::Instance().IsRewardedReady(); }, 10);
    end().OnClickRespawnReward();
    Until([&] { return !end().IsVisible(); }, 40);
    EXPECT_FALSE(end().IsVisible());
    EXPECT_TRUE(Alive());
    EXPECT_TRUE(hud().controlObj->activeSelf());
    EXPECT_EQ(InSlot(2), "Shotgun");

    // The slot now holds the Shotgun, so a second death has to turn the offer round to the Rifle.
    Die();
    EXPECT_EQ(Offered(end()), "Rifle") << "the first gun that is not the one in the slot";
}

TEST_F(EndScreenTest, PlainRespawnAfterTheInterstitialStepAndHomeLeaveTheMap) {
    Die();
    end().OnClickRepawn();  // within the first seconds no interstitial is due: at once
    Seconds(0.2f);
    EXPECT_FALSE(end().IsVisible());
    EXPECT_TRUE(Alive());
    EXPECT_EQ(InSlot(2), "Rifle");

    // The respawn closed the end screen, so the way home needs a new death to start from.
    Die();
    end().OnClickToHome();
    Seconds(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "HomeScene");
}

TEST_F(EndScreenTest, GunOfferComesByTheRemoteIntervalsPausesTheGameAndRestartsItsIntervalOnClose) {
    RemoteConfigManager::waitAdsStartDelay = 2;
    RemoteConfigManager::interstitialAd_Interval = 3;
    UIUnlockGun& offer = *UIUnlockGun::instance;
    // The HUD has been running since Load, so its due time has to be worked out again from the
    // values just set. The checks at 2.5 s and 3.5 s then bracket the 3 s interval.
    hud().UpdateTimeShowUnlock();
    Seconds(2.5f);
    EXPECT_FALSE(offer.IsVisible()) << "not before the interval";
    Seconds(1);
    ASSERT_TRUE(offer.IsVisible());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Offered(offer), "Shotgun");

    offer.OnClickClose();
    // Frames still run while the time scale is 0, so the screen can finish closing.
    Frames(2);
    EXPECT_FALSE(offer.IsVisible());
    EXPECT_EQ(Time::timeScale(), 1);
    // The next offer counts from the moment of closing, not from when the last one appeared.
    EXPECT_NEAR(hud().timerUnlock, Time::time() + 3, 0.1f);
    Seconds(2.5f);
    EXPECT_FALSE(offer.IsVisible());

    Die();  // a due offer waits while the end screen is up
    // About 5 s have now passed since the close (2.5 + 0.5 in Die + 2), well over the 3 s
    // interval, so only the end screen can be holding the offer back.
    Seconds(2);
    EXPECT_FALSE(offer.IsVisible());
    end().OnClickRepawn();
    Seconds(0.2f);
    EXPECT_TRUE(offer.IsVisible());
    offer.Hide();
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

    gun.remainingAmmunition = 0;
    // With no spare rounds this check does two things: it shows the ad badge and tells the player
    // that the next reload needs an ad.
    h.OnCheckReload();
    EXPECT_TRUE(h.reloadAdsImg->activeSelf());
    EXPECT_TRUE(player().reloadNeedsAd);
    // Taken before the shot, this count is the target the reload has to bring the weapon back to.
    const int loaded = gun.CurrentAmmunition();
    // Sends a whole press and release, so the trigger is not left held while the test waits for
    // the ad.
    for (auto phase : {InputActionPhase::Started, InputActionPhase::Performed, InputActionPhase::Canceled})
        player().Fire(phase);
    Seconds(0.5f);
    ASSERT_LT(gun.CurrentAmmunition(), loaded);

    Until([] { return AdsManager::Instance().IsRewardedReady(); }, 10);
    // The reload is asked for only once; the refill further down has to follow from the ad, with
    // no second press.
    player().TryReload(InputActionPhase::Started);
    Seconds(1);
    EXPECT_EQ(gun.remainingAmmunition, 0) << "nothing before the ad is watched";
    Until([&] { return gun.CurrentAmmunition() == loaded; }, 40);
    EXPECT_EQ(gun.CurrentAmmunition(), loaded) << "one magazine given, then reloaded";
    EXPECT_FALSE(h.reloadAdsImg->activeSelf());
}

}  // namespace
