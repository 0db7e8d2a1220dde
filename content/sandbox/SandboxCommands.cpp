#include "content/sandbox/SandboxCommands.h"

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/automation/AutomationCommands.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"

using Orvan::Kel::FPS::Entity;

namespace {

// The first active entity whose object's name contains `name`.
Entity* FindEntity(const std::string& name) {
    std::vector<Entity*> entities;
    eng::FindObjectsOfType(entities);
    for (Entity* entity : entities)
        if (entity->gameObject().name.find(name) != std::string::npos) return entity;
    return nullptr;
}

std::string NoEntity(const std::string& name) { return "no active entity named like '" + name + "'"; }

}  // namespace

void RegisterSandboxCommands() {
    eng::AutomationCommands::Register("spawn", "fff", [](const eng::AutomationArgs& a) -> std::string {
        GameController* game = GameController::instance.get();
        if (!game) return "no game controller in this scene";
        game->Spawn({a.Float(0), a.Float(1), a.Float(2)});
        return {};
    });
    eng::AutomationCommands::Register("damage", "si", [](const eng::AutomationArgs& a) -> std::string {
        Entity* entity = FindEntity(a[0]);
        if (!entity) return NoEntity(a[0]);
        entity->GetDmg(a.Int(1), nullptr);
        return {};
    });
    // A contact hit, as a bot's blow lands: the victim learns who hit it.
    eng::AutomationCommands::Register("hit", "ss", [](const eng::AutomationArgs& a) -> std::string {
        Entity* victim = FindEntity(a[0]);
        if (!victim) return NoEntity(a[0]);
        Entity* attacker = FindEntity(a[1]);
        if (!attacker) return NoEntity(a[1]);
        victim->GetDmg(*attacker);
        return {};
    });
}
