#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/Review.h"
#include "game/player/InteractableName.h"
#include "game/ui/UIBase.h"

namespace eng {
class Image;
}

namespace Orvan::Kel::FPS {
class HumanController;
class UIInputManager;
class Weapon;
}  // namespace Orvan::Kel::FPS

namespace Orvan::Kel::UI {

class ItemInventoryUI;

// The play scene's heads-up display: the control layer with its on-foot and vehicle layouts,
// the jet-pack gauge, the context buttons of the weapon in hand, the help overlay, the item
// bar, settings and clear-all buttons and the banner's room; and three timers: the gun offer,
// the rating prompt and, through the prompt, the store review.
class UIPlay : public UIBase {
public:
    static inline eng::Ref<UIPlay> instance;

    eng::Ref<eng::GameObject> controlObj;
    eng::Ref<eng::GameObject> rotateObj;
    eng::Ref<eng::GameObject> normalControl, vehicleControl;
    eng::Ref<eng::GameObject> interactBtnObj;
    eng::Ref<FPS::UIInputManager> uiInputManager;
    eng::Ref<eng::GameObject> specialBtn, reloadBtn, aimBtn;  // follow the weapon in hand
    eng::Ref<ItemInventoryUI> inventoryUI;
    std::vector<eng::Ref<eng::GameObject>> bannerObjects;
    eng::Ref<eng::GameObject> bannerObject;
    eng::Ref<eng::GameObject> reloadAdsImg;  // on the reload button while no spare rounds are left
    eng::Ref<eng::Image> jetFill;
    eng::Ref<eng::GameObject> helpUI;
    bool isShowAds = true;
    std::vector<eng::Ref<eng::GameObject>> uiNotShow;  // while one shows, the gun offer waits

    float timerUnlock = 0;
    float timerRate = 0;
    float timeFirstShow = 180;
    float timeShowInterval = 90;
    std::function<void()> actionOnRate;
    eng::Review _reviewManager;
    std::optional<eng::Review::Flow> _playReviewInfo;

    void PostSetup() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The player's set-up and respawn: the controls come back.
    void SetUp(FPS::HumanController& controller);
    void OnDead();
    void OnWeaponChange(FPS::Weapon* weapon);
    void OnCheckReload();
    void UpdateTimeShowUnlock();
    void CheckRate();
    void OnDragging(bool isDragging);
    void ChangeUI(int n);
    void ShowHelp();
    void HideHelp();
    void OnShowBanner();
    void OnHideBanner();
    void RequestReview();

    void ShowInventory();
    void OnClickSetting();
    void OnClickClearAll();

    void OnShowInteractObj();
    void OnHideInteractObj();
    void VehicleControl();
    void NormalControl();
    void OnJetEnergyChange(float a);

private:
    void ResizeBannerRoom();
    void BindHelpAction();
    void BindPlayer();
    void CheckUnlockOffer();
    void WatchAmmunition(FPS::Weapon* weapon);

    eng::Ref<FPS::Weapon> watched_;  // the weapon whose rounds the reload badge follows
};

}  // namespace Orvan::Kel::UI
