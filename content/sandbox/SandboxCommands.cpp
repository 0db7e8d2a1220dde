/*
 * Registers text commands and a query that drive and inspect the running sandbox: spawning,
 * undoing, hurting entities and counting pooled instances. Each handler looks up the controller,
 * entity or pool afresh when it is called, so registration needs no scene. A command answers with
 * an empty string when it succeeds and with a readable message when its target is missing.
 */
#include "content/sandbox/SandboxCommands.h"

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "game/catalogue/ItemData.h"
#include "game/characters/Entity.h"
#include "game/sandbox/EffectPooling.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/sandbox/ProjectilePooling.h"

using Orvan::Kel::FPS::Entity;

namespace {

// The first active entity whose object's name contains `name`.
Entity* FindEntity(const std::string& name) {
    // Matching is by substring, so "Bot" also finds "Bot 2", and an empty name matches the first
    // entity found. With several matches, the order FindObjectsOfType gives decides.
    std::vector<Entity*> entities;
    eng::FindObjectsOfType(entities);
    for (Entity* entity : entities)
        if (entity->gameObject().name.find(name) != std::string::npos) return entity;
    return nullptr;
}

std::string NoEntity(const std::string& name) { return "no active entity named like '" + name + "'"; }

// How many instances a pool made under each key and how many of them are out (active) now.
template <class Lists, class KeyName>
eng::AutomationJson PoolFigures(const Lists& pools, KeyName keyName) {
    eng::AutomationJson figures = eng::AutomationJson::object();
    for (const auto& [key, list] : pools) {
        int active = 0;
        // A null entry counts as an instance but not as active: a list of one null, one active and
        // one inactive object gives instances 3, active 1.
        for (const auto& instance : list) active += instance && instance->activeSelf();
        figures[keyName(key)] = {{"instances", list.size()}, {"active", active}};
    }
    return figures;
}

bool SelectItem(GameController& game, const std::string& title) {
    TypeObject type{};
    const Orvan::Kel::Monet::ItemData* item = game.FindItem(title, type);
    // Checked before the controller is touched, so an unknown title leaves the current selection
    // as it was.
    if (!item) return false;
    game.OnSelectedType(type);
    game.OnSelectedItem(item->title);
    game.OnSelectedItemData(item);
    return true;
}

std::string Number(int key) { return std::to_string(key); }

}  // namespace

void RegisterSandboxCommands() {
    // With a title, selects that catalogue item first, as picking it from the bar does.
    eng::AutomationCommands::Register("spawn", "fff|*", [](const eng::AutomationArgs& a) -> std::string {
        GameController* game = GameController::instance.get();
        if (!game) return "no game controller in this scene";
        // A failed selection returns before Spawn, so nothing is placed. A successful one is not
        // put back afterwards: it stays the controller's selection.
        if (a.size() > 3 && !SelectItem(*game, a.Rest(3))) return "no catalogue item titled '" + a.Rest(3) + "'";
        game->Spawn({a.Float(0), a.Float(1), a.Float(2)});
        return {};
    });
    eng::AutomationCommands::Register("undo", "", [](const eng::AutomationArgs&) -> std::string {
        GameController* game = GameController::instance.get();
        if (!game) return "no game controller in this scene";
        return game->Undo() ? std::string() : "nothing placed is left to undo";
    });
    eng::AutomationCommands::Register("damage", "si", [](const eng::AutomationArgs& a) -> std::string {
        Entity* entity = FindEntity(a[0]);
        if (!entity) return NoEntity(a[0]);
        // No attacker is passed, unlike in "hit" below.
        entity->GetDmg(a.Int(1), nullptr);
        return {};
    });
    // A contact hit, as a bot's blow lands: the victim learns who hit it.
    eng::AutomationCommands::Register("hit", "ss", [](const eng::AutomationArgs& a) -> std::string {
        // The victim is looked up first, so if neither name matches, the message is about the
        // victim.
        Entity* victim = FindEntity(a[0]);
        if (!victim) return NoEntity(a[0]);
        Entity* attacker = FindEntity(a[1]);
        if (!attacker) return NoEntity(a[1]);
        victim->GetDmg(*attacker);
        return {};
    });
    // A scene without pools answers with empty lists.
    eng::AutomationCommands::RegisterQuery("pools", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        eng::AutomationJson objects = eng::AutomationJson::object();
        if (const ObjectorPooling* pool = ObjectorPooling::instance.get())
            for (const auto& [type, lists] : pool->pools) {
                const eng::AutomationJson figures = PoolFigures(lists, [](const std::string& n) { return n; });
                // These pools are nested by type and then name, so the two are joined into one
                // key, "TYPE/NAME". Without the type, equal names under two types would overwrite
                // each other.
                for (const auto& [name, counts] : figures.items()) objects[std::string(eng::EnumToName(type)) + "/" + name] = counts;
            }
        const ProjectilePooling* projectiles = ProjectilePooling::instance.get();
        const EffectPooling* effects = EffectPooling::instance.get();
        out["objects"] = std::move(objects);
        // These pools are keyed by integers, which Number turns into text because JSON object keys
        // must be strings.
        out["projectiles"] = projectiles ? PoolFigures(projectiles->pools, Number) : eng::AutomationJson::object();
        out["effects"] = effects ? PoolFigures(effects->pools, Number) : eng::AutomationJson::object();
        return std::string();
    });
}
