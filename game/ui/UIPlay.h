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
class UIInputManager;
}

namespace Orvan::Kel::UI {

class ItemInventoryUI;

// The play scene's heads-up display: the control layer with its on-foot and vehicle layouts,
// the jet-pack gauge, the help overlay, the item bar, settings and clear-all buttons and the
// banner's room; and the rating prompt's timer, which leads to the store review.
class UIPlay : public UIBase {
public:
    static inline eng::Ref<UIPlay> instance;

    eng::Ref<eng::GameObject> controlObj;
    eng::Ref<eng::GameObject> rotateObj;
    eng::Ref<eng::GameObject> normalControl, vehicleControl;
    eng::Ref<eng::GameObject> interactBtnObj;
    eng::Ref<FPS::UIInputManager> uiInputManager;
    eng::Ref<ItemInventoryUI> inventoryUI;
    std::vector<eng::Ref<eng::GameObject>> bannerObjects;
    eng::Ref<eng::GameObject> bannerObject;
    eng::Ref<eng::Image> jetFill;
    eng::Ref<eng::GameObject> helpUI;
    bool isShowAds = true;

    float timerRate = 0;
    float timeFirstShow = 180;
    float timeShowInterval = 90;
    std::function<void()> actionOnRate;
    eng::Review _reviewManager;
    std::optional<eng::Review::Flow> _playReviewInfo;

    void PostSetup() override;
    void Start() override;
    void OnDestroy() override;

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
};

}  // namespace Orvan::Kel::UI
