#include <typeinfo>
#include <vector>
#include <nlohmann/json.hpp>

#include "content/ui/Screens.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/services/AdNetwork.h"
#include "game/core/PrefInfo.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIEnd.h"
#include "game/ui/UIPlay.h"
#include "game/ui/UIRate.h"
#include "game/ui/UISelectMap.h"
#include "game/ui/UIUnlockGun.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponData.h"

using namespace Orvan::Kel::UI;

// "query screen": the screens and panels a player sees now, by type, plus the state behind the
// choices they offer (the chosen map, the gun on offer, the weapon bar, the stars) and whether a
// full-screen ad is up. "open-screen TYPE" shows a screen of this scene as its button would, so a
// script reaches a timed one (the rating prompt, the gun offer with its gun) without waiting for it.
void RegisterScreenCommands() {
    eng::AutomationCommands::Register("open-screen", "s", [](const eng::AutomationArgs& a) {
        std::vector<UIBase*> panels;
        eng::FindObjectsOfType(panels, true);
        for (UIBase* panel : panels)
            if (eng::TypeName(typeid(*panel)) == a[0]) {
                auto* offer = dynamic_cast<UIUnlockGun*>(panel);
                if (!offer) {
                    panel->Show();
                    return std::string();
                }
                offer->SetUp();
                return offer->IsVisible() ? std::string() : "no gun to offer: the player holds every one";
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
        for (const UIGunOffer* offer : {static_cast<UIGunOffer*>(UIEnd::instance.get()), static_cast<UIGunOffer*>(UIUnlockGun::instance.get())})
            if (offer && offer->IsVisible() && offer->currentIndex >= 0 && static_cast<size_t>(offer->currentIndex) < offer->itemDatas.size())
                out["offer"] = offer->itemDatas[offer->currentIndex]->title;
        if (const auto* player = Orvan::Kel::FPS::PlayerController::instance.get()) {
            eng::AutomationJson slots = eng::AutomationJson::array();
            for (const auto& slot : player->weaponSlots)
                slots.push_back(slot.weapon && slot.weapon->weaponData ? slot.weapon->weaponData->title : "None");
            out["slots"] = std::move(slots);
        }
        if (const UIRate* rate = UIRate::instance.get()) out["rating"] = rate->currentRate;
        out["rated"] = PrefInfo::IsRated();
        if (const UIPlay* hud = UIPlay::instance.get()) out["nextRatingAt"] = hud->timerRate;
        const eng::AdNetwork* ads = eng::AdNetwork::Current();
        out["adShowing"] = ads && ads->isShowingAd();
        return std::string();
    });
}
