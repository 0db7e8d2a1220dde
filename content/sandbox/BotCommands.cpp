/*
 * Answers two automation queries, one for entities and one for pawns, with a JSON snapshot of what
 * the scene holds at the moment of asking. Each handler gathers the objects by type and writes an
 * array into the reply. Entities pass through a helper that adds state and target just for those
 * carrying a bot controller, while pawns are written in place.
 */
#include "content/sandbox/BotCommands.h"

#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/BotController.h"
#include "game/bots/NextBotController.h"
#include "game/bots/Pawn.h"
#include "game/characters/Entity.h"

using namespace Orvan::Kel::FPS;

namespace {

const char* StateName(BotState state) {
    switch (state) {
    case BotState::Idle: return "idle";
    case BotState::Chasing: return "chasing";
    case BotState::Attacking: return "attacking";
    case BotState::Frozen: return "frozen";
    case BotState::Dead: return "dead";
    }
    // A value that none of the cases names reads as idle, so the reply still holds a string.
    return "idle";
}

eng::AutomationJson Describe(const Entity& entity) {
    const eng::Vector3 p = entity.transform().position();
    eng::AutomationJson one;
    one["name"] = entity.gameObject().name;
    one["title"] = entity.data ? entity.data->title : "";
    one["team"] = eng::EnumToName(entity.teamName);
    one["hp"] = entity.currentHp;
    one["position"] = {p.x, p.y, p.z};
    // The two controller kinds keep separate target fields, so each branch reads its own. The
    // common kind wins if both are present, and bot stays null when neither is, which leaves state
    // and target out of the reply.
    const Controller* bot = nullptr;
    const Entity* target = nullptr;
    if (const auto* common = entity.GetComponent<BotController>()) {
        bot = common;
        target = common->target.get();
    } else if (const auto* next = entity.GetComponent<NextBotController>()) {
        bot = next;
        target = next->target.get();
    }
    if (bot) {
        one["state"] = StateName(StateOf(*bot, target != nullptr));
        // A bot without a target gets the key with a JSON null, which tells it apart from an
        // entity that is no bot.
        one["target"] = target ? eng::AutomationJson(target->gameObject().name) : eng::AutomationJson();
    }
    return one;
}

}  // namespace

void RegisterBotCommands() {
    eng::AutomationCommands::RegisterQuery("entities", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        std::vector<Entity*> entities;
        eng::FindObjectsOfType(entities);
        // Set before the loop so that a scene without entities answers with an empty array rather
        // than no key.
        out["entities"] = eng::AutomationJson::array();
        for (const Entity* entity : entities) out["entities"].push_back(Describe(*entity));
        return std::string();
    });
    eng::AutomationCommands::RegisterQuery("pawns", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        std::vector<Pawn*> pawns;
        eng::FindObjectsOfType(pawns);
        out["pawns"] = eng::AutomationJson::array();
        // Each inner pair starts with a string, so the JSON library builds an object with three
        // keys, not nested arrays.
        for (const Pawn* pawn : pawns)
            out["pawns"].push_back({{"name", pawn->gameObject().name}, {"health", pawn->health}, {"alive", pawn->isAlive}});
        return std::string();
    });
}
