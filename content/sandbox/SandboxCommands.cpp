#include "content/sandbox/SandboxCommands.h"

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/automation/AutomationCommands.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"

using Orvan::Kel::FPS::Entity;

void RegisterSandboxCommands() {
    eng::AutomationCommands::Register("spawn", "fff", [](const eng::AutomationArgs& a) -> std::string {
        GameController* game = GameController::instance.get();
        if (!game) return "no game controller in this scene";
        game->Spawn({a.Float(0), a.Float(1), a.Float(2)});
        return {};
    });
    eng::AutomationCommands::Register("damage", "si", [](const eng::AutomationArgs& a) -> std::string {
        std::vector<Entity*> entities;
        eng::FindObjectsOfType(entities);
        for (Entity* entity : entities)
            if (entity->gameObject().name.find(a[0]) != std::string::npos) {
                entity->GetDmg(a.Int(1), nullptr);
                return {};
            }
        return "no active entity named like '" + a[0] + "'";
    });
}
