/*
 * Registers the read-only pickups query, which lists each item object in the scene with its kind,
 * title, position, and whether it is shown and locked.
 */
#include <vector>
#include <nlohmann/json.hpp>

#include "content/world/WorldContent.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/ItemData.h"
#include "game/world/ItemObject.h"
#include "game/world/ItemObjectWeapon.h"

using namespace Orvan::Kel::FPS;

namespace {

// Goes by the dynamic type, so an item of neither subclass, such as a star, comes out as "Item".
const char* KindOf(const ItemObject& item) {
    if (dynamic_cast<const ItemObjectWeapon*>(&item)) return "Weapon";
    if (dynamic_cast<const ItemObjectJetPack*>(&item)) return "JetPack";
    return "Item";
}

}  // namespace

void RegisterPickupCommands() {
    eng::AutomationCommands::RegisterQuery("pickups", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) -> std::string {
        std::vector<ItemObject*> items;
        eng::FindObjectsOfType(items, true);  // a claimed pick-up is hidden, not gone
        auto& list = out["pickups"] = eng::AutomationJson::array();
        for (const ItemObject* item : items) {
            // An item without itemData still gets a row, with an empty title and locked false.
            const eng::Vector3 at = item->transform().position();
            list.push_back({{"kind", KindOf(*item)},
                            {"title", item->itemData ? item->itemData->title : ""},
                            {"position", {at.x, at.y, at.z}},
                            {"shown", item->gameObject().activeSelf()},
                            {"locked", item->itemData && item->itemData->isLock}});
        }
        return {};
    });
}
