/*
 * Connects the HUD to the player, the banner, the gravity gun and the input, and shows or hides
 * its parts as their events arrive. Start adds the listeners with this object as the key, and
 * OnDestroy removes them by the same key. A weapon change passes through WatchAmmunition to
 * OnCheckReload, which keeps the reload badge and the player's own flag equal. Two timers on the
 * game clock space out the rating prompt and the gun offer.
 */
#include "game/ui/UIPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsEventManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsUtility.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/core/PrefInfo.h"
#include "game/player/PlayerController.h"
#include "game/player/UIInputManager.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/ui/ItemInventoryUI.h"
#include "game/ui/UIRate.h"
#include "game/ui/UISetting.h"
#include "game/ui/UIUnlockGun.h"
#include "game/weapons/GravityGun.h"
#include "game/weapons/GunData.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponData.h"

namespace Orvan::Kel::UI {
namespace {

constexpr const char* HELP_ACTION = "Help";

}  // namespace

void UIPlay::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
    timerRate = eng::Time::time() + timeFirstShow;
    // Copies this HUD's setting to the shared flag during set-up, before Start asks for the
    // banner.
    AdsUtility::isShowAds = isShowAds;
}

void UIPlay::Start() {
    BindPlayer();
    if (GameController* game = GameController::instance.get()) game->onSpawn.Add(this, [this] { CheckRate(); });
    AdsEventManager::OnBannerVisibilityChanged.Add(this, [this](bool shown) {
        if (shown) OnShowBanner();
        else OnHideBanner();
    });
    FPS::GravityGun::onDragging.Add(this, [this](bool dragging) { OnDragging(dragging); });
    BindHelpAction();
    timerUnlock = eng::Time::time() + RemoteConfigManager::interstitialAd_Interval;
    if (!isShowAds) return;
    // Comes after the banner listener is added, so that a visibility change raised here reaches
    // OnShowBanner.
    AdsUtility::SetBannerVisibility(true);
    ResizeBannerRoom();
}

// Without a player the HUD shows but follows no player, inventory or jet pack.
void UIPlay::BindPlayer() {
    FPS::PlayerController* player = FPS::PlayerController::instance.get();
    if (!player) return;
    player->onJetEnergyChange.Add(this, [this](float a) { OnJetEnergyChange(a); });
    player->onInteract.Add(this, [this] { VehicleControl(); });
    player->onCancelInteract.Add(this, [this] { NormalControl(); });
    player->onSetUp.Add(this, [this, player] { SetUp(*player); });
    player->onDeath.Add(this, [this] { OnDead(); });
    if (FPS::Inventory* inventory = player->inventory.get())
        inventory->onWeaponChange.Add(this, [this](FPS::Weapon* weapon) { OnWeaponChange(weapon); });
    // The event reports later changes only, so the weapon already in hand is passed on directly.
    OnWeaponChange(player->equippedWeapon.get());  // none yet on the first frame: nothing to show
}

void UIPlay::OnDestroy() {
    // Null takes the listener off the watched weapon, which may outlive the HUD.
    WatchAmmunition(nullptr);
    if (FPS::PlayerController* player = FPS::PlayerController::instance.get()) {
        // These events carry no value and so share a type and a loop; the jet energy event carries
        // a number and is handled apart.
        for (eng::Event<>* event : {&player->onInteract, &player->onCancelInteract, &player->onSetUp, &player->onDeath})
            event->Remove(this);
        player->onJetEnergyChange.Remove(this);
        if (FPS::Inventory* inventory = player->inventory.get()) inventory->onWeaponChange.Remove(this);
    }
    AdsEventManager::OnBannerVisibilityChanged.Remove(this);
    // The banner belongs to play: left up, it would cover the home screen's title and gear.
    if (isShowAds && AdsManager::HasInstance()) AdsUtility::SetBannerVisibility(false);
    FPS::GravityGun::onDragging.Remove(this);
    if (GameController* game = GameController::instance.get()) game->onSpawn.Remove(this);
    if (eng::InputSystem* input = eng::InputSystem::current())
        if (eng::InputAction* help = input->actions().Find(HELP_ACTION)) {
            help->performed.Remove(this);
            help->canceled.Remove(this);
        }
}

// Without an input system or a help action nothing is bound, and the rest of the HUD works on.
void UIPlay::BindHelpAction() {
    eng::InputSystem* input = eng::InputSystem::current();
    eng::InputAction* help = input ? input->actions().Find(HELP_ACTION) : nullptr;
    if (!help) return;
    help->performed.Add(this, [this](const eng::InputActionContext&) { ShowHelp(); });
    help->canceled.Add(this, [this](const eng::InputActionContext&) { HideHelp(); });
}

// The banner is measured in pixels; the room for it is in canvas units.
void UIPlay::ResizeBannerRoom() {
    bool ready = false;
    const float height = AdsUtility::GetBannerHeightInPixels(ready);
    // Until the height is known the room keeps the size it was laid out with.
    if (!ready) return;
    eng::Log::Error("banner ready");
    // At a scale factor of 2, a banner 100 pixels high gets 50 units of room.
    const float scale = eng::Canvas::scaleFactor();
    for (const auto& object : bannerObjects)
        if (eng::GameObject* room = object.get())
            if (auto* rect = room->GetComponent<eng::RectTransform>())
                rect->sizeDelta = {rect->sizeDelta.x / scale, height / scale};
}

// The controls that OnDead hides come back here, at the player's next onSetUp.
void UIPlay::SetUp(FPS::HumanController&) { SetShown(controlObj, true); }

void UIPlay::OnDead() { SetShown(controlObj, false); }

// With no weapon the data is null, the cast of null gives null as well, and all three buttons are
// hidden. A weapon whose data is not gun data loses just the reload and aim buttons; the special
// one depends on isSpecial alone.
void UIPlay::OnWeaponChange(FPS::Weapon* weapon) {
    const Monet::WeaponData* data = weapon ? weapon->weaponData : nullptr;
    SetShown(specialBtn, data && data->isSpecial);
    const auto* gun = dynamic_cast<const Monet::GunData*>(data);
    SetShown(reloadBtn, gun && !gun->infinitiAmmo);
    SetShown(aimBtn, gun && gun->canAim);
    WatchAmmunition(weapon);
    // Runs last because it reads both the weapon now watched and whether the reload button has
    // just been shown.
    OnCheckReload();
}

// Listens to one weapon at a time. Removing before adding keeps a weapon that is reported twice
// from being listened to twice.
void UIPlay::WatchAmmunition(FPS::Weapon* weapon) {
    if (FPS::Weapon* previous = watched_.get()) previous->onAmmunitionChange.Remove(this);
    watched_ = weapon;
    if (weapon) weapon->onAmmunitionChange.Add(this, [this](int) { OnCheckReload(); });
}

void UIPlay::OnCheckReload() {
    const FPS::Weapon* weapon = watched_.get();
    // The badge needs a reload button that is really on screen, so a gun with infinite ammunition,
    // whose button is hidden, gets none. The player receives the same value, so its reloadNeedsAd
    // agrees with what the button shows.
    const bool badge = weapon && reloadBtn && reloadBtn->activeInHierarchy() && !weapon->HasMag();
    SetShown(reloadAdsImg, badge);
    if (FPS::PlayerController* player = FPS::PlayerController::instance.get()) player->reloadNeedsAd = badge;
}

void UIPlay::Update() { CheckUnlockOffer(); }

// Checked each frame. An open blocker postpones the offer without moving the timer, so one that is
// overdue appears on the first frame with no blocker active.
void UIPlay::CheckUnlockOffer() {
    for (const auto& blocker : uiNotShow)
        if (blocker && blocker->activeInHierarchy()) return;
    const float now = eng::Time::time();
    // With an interval of 60, a start delay of 30 and a HUD started at 10, the first offer comes
    // just after 70; shown at 71, it is next due after 131.
    if (now < RemoteConfigManager::waitAdsStartDelay || !isShowAds || now <= timerUnlock) return;
    timerUnlock = now + RemoteConfigManager::interstitialAd_Interval;
    if (UIUnlockGun* offer = UIUnlockGun::instance.get()) offer->SetUp();
}

// Starts the full interval again from now, however little of it was left.
void UIPlay::UpdateTimeShowUnlock() { timerUnlock = eng::Time::time() + RemoteConfigManager::interstitialAd_Interval; }

// Runs at each spawn and not by the frame, so the prompt appears with the first spawn after it
// falls due. If that was due at 120 and timeShowInterval is 300, a spawn at 130 shows it and the
// next can come only after 430.
void UIPlay::CheckRate() {
    if (PrefInfo::IsRated()) return;
    const float now = eng::Time::time();
    if (now <= timerRate) return;
    timerRate = now + timeShowInterval;
    if (UIRate* rate = UIRate::instance.get()) rate->Show();
}

// Works in two steps, requesting a review flow and then launching it. The HUD may be destroyed
// during either, so both callbacks reach it through a Ref and stop when it is gone. An error in
// either step leaves actionOnRate set and not run.
void UIPlay::RequestReview() {
    eng::Log::Info("request start");
    _reviewManager.RequestReviewFlow([self = eng::Ref<UIPlay>(this)](eng::ReviewError error, eng::Review::Flow flow) {
        UIPlay* hud = self.get();
        if (!hud) return;
        if (error != eng::ReviewError::None) {
            eng::Log::Error("review  error");
            return;
        }
        eng::Log::Info("request done");
        hud->_playReviewInfo = flow;
        hud->_reviewManager.LaunchReviewFlow(flow, [self](eng::ReviewError launchError) {
            UIPlay* stillOpen = self.get();
            if (!stillOpen) return;
            stillOpen->_playReviewInfo.reset();
            if (launchError != eng::ReviewError::None) {
                eng::Log::Error("launch review error");
                return;
            }
            // Emptied before the call, so the action runs once and may itself set a new one. The
            // local copy also keeps it alive if it destroys the HUD.
            if (auto action = std::exchange(stillOpen->actionOnRate, nullptr)) action();
        });
    });
}

void UIPlay::OnDragging(bool isDragging) { SetShown(rotateObj, isDragging); }

// The number is cast without a range check, so callers must pass a value of InteractableName.
void UIPlay::ChangeUI(int n) {
    if (FPS::UIInputManager* inputs = uiInputManager.get()) inputs->GetInput(static_cast<FPS::InteractableName>(n));
}

void UIPlay::ShowHelp() { SetShown(helpUI, true); }
void UIPlay::HideHelp() { SetShown(helpUI, false); }

void UIPlay::OnShowBanner() {
    for (const auto& room : bannerObjects) SetShown(room, true);
}

void UIPlay::OnHideBanner() {
    for (const auto& room : bannerObjects) SetShown(room, false);
    SetShown(bannerObject, false);
}

void UIPlay::ShowInventory() {
    if (ItemInventoryUI* bar = inventoryUI.get()) bar->Show();
}

void UIPlay::OnClickSetting() {
    if (UISetting* settings = UISetting::instance.get()) settings->Show();
}

void UIPlay::OnClickClearAll() {
    if (ObjectorPooling* pool = ObjectorPooling::instance.get()) pool->ClearAll();
}

void UIPlay::OnShowInteractObj() { SetShown(interactBtnObj, true); }
void UIPlay::OnHideInteractObj() { SetShown(interactBtnObj, false); }

// This and NormalControl each set both groups, so the two swap correctly whichever was showing
// before.
void UIPlay::VehicleControl() {
    SetShown(normalControl, false);
    SetShown(vehicleControl, true);
}

void UIPlay::NormalControl() {
    SetShown(normalControl, true);
    SetShown(vehicleControl, false);
}

// The event's value becomes the fill amount as it comes, with no scaling here.
void UIPlay::OnJetEnergyChange(float a) {
    if (eng::Image* gauge = jetFill.get()) gauge->fillAmount = a;
}

}  // namespace Orvan::Kel::UI
