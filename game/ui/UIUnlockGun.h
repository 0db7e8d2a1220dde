#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIGunOffer.h"

namespace Orvan::Kel::UI {

// The timed gun offer of play: the game stands still while it shows; the gun comes after a
// rewarded advertisement, closing it shows an interstitial. Either way the HUD's next offer
// waits a whole interval from then.
class UIUnlockGun : public UIGunOffer {
public:
    static inline eng::Ref<UIUnlockGun> instance;

    void PostSetup() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the offer, when there is one.
    void SetUp();
    void OnClickUnlock();
    void OnClickClose();
    void Hide() override;

private:
    bool pausing_ = false;
};

}  // namespace Orvan::Kel::UI
