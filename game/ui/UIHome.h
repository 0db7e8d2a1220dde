#pragma once
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace Orvan::Kel::UI {

// The home screen: the way into map selection and the settings.
class UIHome : public UIBase {
public:
    static inline eng::Ref<UIHome> instance;

    void PostSetup() override;
    void OnClickSetting();
    void OnStartNewGame();
};

}  // namespace Orvan::Kel::UI
