#include "content/sandbox/BotCommands.h"

#include <vector>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bots/BotController.h"
#include "game/bots/NextBotController.h"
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
    const Controller* bot = entity.GetComponent<BotController>();
    const Entity* target = bot ? static_cast<const BotController*>(bot)->target.get() : nullptr;
    if (const auto* next = entity.GetComponent<NextBotController>()) {
        bot = next;
        target = next->target.get();
    }
    if (bot) {
        one["state"] = StateName(StateOf(*bot, target != nullptr));
        one["target"] = target ? eng::AutomationJson(target->gameObject().name) : eng::AutomationJson();
    }
    return one;
}

}  // namespace

void RegisterBotCommands() {
    eng::AutomationCommands::RegisterQuery("entities", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        std::vector<Entity*> entities;
        eng::FindObjectsOfType(entities);
        out["entities"] = eng::AutomationJson::array();
        for (const Entity* entity : entities) out["entities"].push_back(Describe(*entity));
        return std::string();
    });
}
