#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIGunOffer.h"

namespace Orvan::Kel::UI {

// The end screen, shown at the player's death: respawn after an interstitial, respawn with the
// offered gun after a rewarded advertisement, or go home.
class UIEnd : public UIGunOffer {
public:
    static inline eng::Ref<UIEnd> instance;

    void PostSetup() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the screen with its offer; with nothing to offer the screen stays hidden.
    void SetUp();
    void OnClickRepawn();
    void OnClickRespawnReward();
    void OnClickToHome();
};

}  // namespace Orvan::Kel::UI
