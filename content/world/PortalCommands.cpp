/*
 * Registers a query that reports a scene's portals and two commands that open or close one by
 * name. The gun's portals and the see-through ones share the IPortal base but keep their state
 * differently, so AllPortals gathers both in one list and its users then branch on the dynamic
 * type. The query and the commands read the same list, so the names the query prints are the ones
 * the commands accept.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "content/world/WorldContent.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"
#include "game/world/PortalTeleport.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"

using namespace Orvan::Kel::FPS;
using Orvan::Kel::Portal::PortalTransition;
using Orvan::Kel::Portal::PortalView;

namespace {

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

// The gun's portals in its registry's order (index 0 from the hip, 1 aimed), then the see-through
// ones; placed or not.
std::vector<IPortal*> AllPortals() {
    std::vector<IPortal*> all;
    if (const PortalControl* control = PortalControl::instance.get())
        for (const eng::Ref<IPortal>& entry : control->portals)
            if (IPortal* portal = entry.get()) all.push_back(portal);
    std::vector<PortalView*> views;
    // The flag takes in inactive objects: gates are built inactive and would otherwise be missed
    // until placed.
    eng::FindObjectsOfType(views, true);
    // A view already taken from the registry is skipped, so it is not listed twice.
    for (PortalView* view : views)
        if (std::find(all.begin(), all.end(), view) == all.end()) all.push_back(view);
    return all;
}

// Returns a borrowed pointer, null when the portal is of another kind or has no transition set.
PortalTransition* TransitionOf(IPortal& portal) {
    if (auto* view = dynamic_cast<PortalView*>(&portal)) return view->portalTransition.get();
    if (auto* jump = dynamic_cast<Portal*>(&portal)) return jump->transition.get();
    return nullptr;
}

eng::AutomationJson Describe(const IPortal& portal) {
    eng::AutomationJson one;
    one["name"] = portal.gameObject().name;
    one["placed"] = portal.gameObject().activeSelf();
    one["position"] = Vector(portal.transform().position());
    one["facing"] = Vector(portal.transform().forward());
    if (const auto* jump = dynamic_cast<const Portal*>(&portal)) {
        one["seeThrough"] = false;
        one["open"] = jump->isOpen;
        one["partner"] = jump->other ? jump->other->gameObject().name : "";
    } else if (const auto* view = dynamic_cast<const PortalView*>(&portal)) {
        const PortalTransition* transition = view->portalTransition.get();
        one["seeThrough"] = true;
        // A Portal holds its own isOpen flag, but a view's state lives in its transition; without
        // one it reads as closed and has no partner.
        one["open"] = transition && transition->IsPortalOpened();
        one["partner"] = transition && transition->exit ? transition->exit->gameObject().name : "";
        one["rendering"] = view->portalViewCamera && view->portalViewCamera->gameObject().activeSelf();
    }
    return one;
}

// Opens or closes the named portal as its own events would, so what is near feels it.
eng::AutomationCommands::Handler OpenOrClose(bool open) {
    // The flag is captured by value because the handler runs long after this call has returned.
    return [open](const eng::AutomationArgs& a) -> std::string {
        // The list is gathered anew on each call, so portals created since registration are found.
        // The first exact name match is the one acted on.
        for (IPortal* portal : AllPortals())
            if (portal->gameObject().name == a.Rest(0)) {
                // A Portal is switched through its own methods, not through the transition
                // TransitionOf would return for it.
                if (auto* jump = dynamic_cast<Portal*>(portal)) open ? jump->OpenPortal() : jump->ClosePortal();
                else if (PortalTransition* transition = TransitionOf(*portal))
                    open ? transition->OpenPortal() : transition->ClosePortal();
                return {};
            }
        return "no portal named \"" + a.Rest(0) + "\"";
    };
}

}  // namespace

void RegisterPortalCommands() {
    eng::AutomationCommands::RegisterQuery("portals", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        auto& doors = out["scenePortals"] = eng::AutomationJson::array();
        std::vector<PortalTeleport*> found;
        // Without the inactive flag only active doors are listed, unlike the portals below.
        eng::FindObjectsOfType(found);
        for (const PortalTeleport* door : found)
            doors.push_back({{"position", Vector(door->transform().position())},
                             {"sceneToLoad", door->sceneToLoad},
                             {"displayName", door->displayName}});
        auto& list = out["portals"] = eng::AutomationJson::array();
        for (const IPortal* portal : AllPortals()) list.push_back(Describe(*portal));
        return {};
    });
    // The handler takes the rest of the line as the name, so names with spaces such as "Gate A"
    // work.
    eng::AutomationCommands::Register("portal-open", "*", OpenOrClose(true));
    eng::AutomationCommands::Register("portal-close", "*", OpenOrClose(false));
}
