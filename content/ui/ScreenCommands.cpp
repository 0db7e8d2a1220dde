#include <typeinfo>
#include <vector>

#include "content/ui/Screens.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/core/PrefInfo.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UIRate.h"
#include "game/ui/UISelectMap.h"

using namespace Orvan::Kel::UI;

// "query screen": the screens and panels a player sees now, by type, plus the state behind the
// choices they offer. "open-screen TYPE" shows a screen of this scene as its button would, so a
// script reaches a timed one (the rating prompt) without waiting for it.
void RegisterScreenCommands() {
    eng::AutomationCommands::Register("open-screen", "s", [](const eng::AutomationArgs& a) {
        std::vector<UIBase*> panels;
        eng::FindObjectsOfType(panels, true);
        for (UIBase* panel : panels)
            if (eng::TypeName(typeid(*panel)) == a[0]) {
                panel->Show();
                return std::string();
            }
        return "no screen " + a[0] + " in this scene";
    });
    eng::AutomationCommands::RegisterQuery("screen", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        std::vector<UIBase*> panels;
        eng::FindObjectsOfType(panels);
        eng::AutomationJson shown = eng::AutomationJson::array();
        for (const UIBase* panel : panels)
            if (panel->IsVisible() && panel->gameObject().activeInHierarchy()) shown.push_back(eng::TypeName(typeid(*panel)));
        out["shown"] = std::move(shown);
        if (const UISelectMap* maps = UISelectMap::instance.get(); maps && maps->current && maps->current->MapData())
            out["selectedMap"] = maps->current->MapData()->title;
        if (const UIRate* rate = UIRate::instance.get()) out["rating"] = rate->currentRate;
        out["rated"] = PrefInfo::IsRated();
        if (const UIPlay* hud = UIPlay::instance.get()) out["nextRatingAt"] = hud->timerRate;
        return std::string();
    });
}
