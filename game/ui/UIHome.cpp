/*
 * Leads from the home screen to the settings or to map selection; PostSetup publishes the instance
 * through which UISelectMap brings this screen back.
 */
#include "game/ui/UIHome.h"

#include "game/ui/UISelectMap.h"
#include "game/ui/UISetting.h"

namespace Orvan::Kel::UI {

void UIHome::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void UIHome::OnClickSetting() {
    if (UISetting* settings = UISetting::instance.get()) settings->Show();
}

void UIHome::OnStartNewGame() {
    Hide();
    if (UISelectMap* maps = UISelectMap::instance.get()) maps->Show();
}

}  // namespace Orvan::Kel::UI
