/*
 * Brings up the end screen when the player dies and carries out the way on that is tapped. Start
 * listens for the death, and SetUp prepares a gun offer and shows the screen with or without it.
 * The buttons do nothing themselves beyond asking for an advertisement; respawning or going home
 * happens in its callback.
 */
#include "game/ui/UIEnd.h"

#include "game/ads/AdsUtility.h"
#include "game/core/GameUtility.h"
#include "game/player/PlayerController.h"
#include "game/startup/Loader.h"

namespace Orvan::Kel::UI {
namespace {

constexpr const char* PLACEMENT = "End";

void RespawnPlayer() {
    if (FPS::PlayerController* player = FPS::PlayerController::instance.get()) player->Respawn();
}

}  // namespace

// Unlike the other screens it runs the base set-up every time, as the panel it derives from does.
void UIEnd::PostSetup() {
    UIBase::PostSetup();
    instance = this;
}

void UIEnd::Start() {
    if (FPS::PlayerController* player = FPS::PlayerController::instance.get()) player->onDeath.Add(this, [this] { SetUp(); });
}

void UIEnd::OnDestroy() {
    if (FPS::PlayerController* player = FPS::PlayerController::instance.get()) player->onDeath.Remove(this);
}

void UIEnd::SetUp() {
    const bool offered = PrepareOffer();
    for (const auto& part : offerParts) SetShown(part, offered);
    Show();
}

void UIEnd::OnClickRepawn() {
    // The screen may be destroyed before the callback runs, so it is held by a Ref; the player is
    // respawned even then.
    AdsUtility::ShowInterstitialAds(PLACEMENT, [self = eng::Ref<UIEnd>(this)] {
        RespawnPlayer();
        if (UIEnd* screen = self.get()) screen->Hide();
    });
}

void UIEnd::OnClickRespawnReward() {
    AdsUtility::ShowRewardedAds(PLACEMENT, [self = eng::Ref<UIEnd>(this)] {
        RespawnPlayer();
        UIEnd* screen = self.get();
        if (!screen) return;
        // Hands over the gun that PrepareOffer picked in SetUp, as currentIndex still names it.
        screen->GrantOffer();
        screen->Hide();
    });
}

void UIEnd::OnClickToHome() {
    AdsUtility::ShowInterstitialAds(PLACEMENT, [] { Loader::Open(std::string(GameUtility::HOME_SCENE)); });
}

}  // namespace Orvan::Kel::UI
