#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIGunOffer.h"

namespace Orvan::Kel::UI {

// The end screen, shown at the player's death: respawn after an interstitial, respawn with the
// offered gun after a rewarded advertisement, or go home.
class UIEnd : public UIGunOffer {
public:
    static inline eng::Ref<UIEnd> instance;
    // Shown only while a gun is on offer (its line, the respawn-with-gun button).
    std::vector<eng::Ref<eng::GameObject>> offerParts;

    void PostSetup() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the screen, with its offer when there is a gun to offer: a dead player always has
    // the way back.
    void SetUp();
    void OnClickRepawn();
    void OnClickRespawnReward();
    void OnClickToHome();
};

}  // namespace Orvan::Kel::UI
