#include "content/world/WorldContent.h"
#include "engine/automation/AutomationCommands.h"
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"
#include "game/world/PortalTeleport.h"

using namespace Orvan::Kel::FPS;

namespace {

eng::AutomationJson Vector(eng::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

void RegisterPortalCommands() {
    // In the registry's order, so index 0 is the one fired from the hip and 1 the aimed one.
    eng::AutomationCommands::RegisterQuery("portals", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        auto& doors = out["scenePortals"] = eng::AutomationJson::array();
        std::vector<PortalTeleport*> found;
        eng::FindObjectsOfType(found);
        for (const PortalTeleport* door : found)
            doors.push_back({{"position", Vector(door->transform().position())},
                             {"sceneToLoad", door->sceneToLoad},
                             {"displayName", door->displayName}});
        auto& list = out["portals"] = eng::AutomationJson::array();
        const PortalControl* control = PortalControl::instance.get();
        if (!control) return {};
        for (const eng::Ref<IPortal>& entry : control->portals) {
            const IPortal* portal = entry.get();
            if (!portal) continue;
            eng::AutomationJson one;
            one["name"] = portal->gameObject().name;
            one["placed"] = portal->gameObject().activeSelf();
            one["position"] = Vector(portal->transform().position());
            one["facing"] = Vector(portal->transform().forward());
            if (const auto* simple = dynamic_cast<const Portal*>(portal)) {
                one["open"] = simple->isOpen;
                one["partner"] = simple->other ? simple->other->gameObject().name : "";
            }
            list.push_back(one);
        }
        return {};
    });
}
