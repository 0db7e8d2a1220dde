#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace Orvan::Kel::UI {

// The five-star prompt. Above three stars the player counts as having rated and the store's
// review opens; the prompt closes once that review went through.
class UIRate : public UIBase {
public:
    static inline eng::Ref<UIRate> instance;

    std::vector<eng::Ref<eng::GameObject>> listActiveStars;  // the filled star of each place
    eng::Ref<eng::GameObject> rateBtn;
    int currentRate = -1;

    void PostSetup() override;
    void Show() override;

    void SelectStar(int index);  // the first star passes 1
    void Rate();
    void CloseRate();
    void RateToClose();
};

}  // namespace Orvan::Kel::UI
