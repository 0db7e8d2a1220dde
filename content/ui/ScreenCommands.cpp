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
// choices they offer.
void RegisterScreenCommands() {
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
