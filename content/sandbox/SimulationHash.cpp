/*
 * Adds the game's entities and carried ammunition to the engine's state hash as two named parts.
 * Each part walks its objects in the order FindObjectsOfType lists them and feeds in plain
 * numbers.
 */
#include "content/sandbox/SimulationHash.h"

#include <vector>

#include "engine/automation/StateHash.h"
#include "engine/core/Find.h"
#include "game/bots/BotController.h"
#include "game/bots/NextBotController.h"
#include "game/characters/Entity.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

using namespace Orvan::Kel::FPS;

namespace {

// An entity with neither controller adds its hit points alone. For a bot, StateOf works out the
// state from the controller and whether its target still resolves to an object.
void AddEntities(eng::StateHasher& hash) {
    std::vector<Entity*> entities;
    eng::FindObjectsOfType(entities);
    for (const Entity* entity : entities) {
        hash.Add(entity->currentHp);
        if (const auto* bot = entity->GetComponent<BotController>())
            hash.Add(static_cast<int>(StateOf(*bot, bot->target.get() != nullptr)));
        else if (const auto* next = entity->GetComponent<NextBotController>())
            hash.Add(static_cast<int>(StateOf(*next, next->target.get() != nullptr)));
    }
}

// The equipped index goes in as well, so switching weapons counts even when no round is spent.
// Empty weapon slots add nothing.
void AddRounds(eng::StateHasher& hash) {
    std::vector<Inventory*> inventories;
    eng::FindObjectsOfType(inventories);
    for (const Inventory* inventory : inventories) {
        hash.Add(inventory->equippedIndex);
        for (const auto& weapon : inventory->weapons)
            if (weapon) hash.Add(weapon->CurrentAmmunition()), hash.Add(weapon->AmmounitionRemaining());
    }
}

}  // namespace

void RegisterSimulationHash() {
    eng::StateHash::AddPart("entities", AddEntities);
    eng::StateHash::AddPart("rounds", AddRounds);
}
