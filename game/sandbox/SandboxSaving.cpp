/*
 * Carries the placed objects of the running map into a slot and back. Save and Load start alike:
 * they look up the slots and the current map, turn down what cannot work and answer with a
 * sentence. Save then takes a snapshot of the pool and writes it. Load reads and judges the file
 * before it touches the scene, then clears what is placed and places the saved items. Nothing is
 * kept here between calls; the controller, the pool and the active scene are looked up each time.
 */
#include "game/sandbox/SandboxSaving.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/KeyValueStore.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
#include "game/sandbox/GameController.h"
#include "game/sandbox/ObjectorPooling.h"

using Orvan::Kel::FPS::Entity;

namespace {

std::string SlotName(int slot) { return "slot " + std::to_string(slot); }

std::string Items(std::size_t count) { return std::to_string(count) + (count == 1 ? " item" : " items"); }

SandboxSaving::Outcome Refused(std::string message) { return {false, std::move(message)}; }

// Empty when the game can save into `slot` of the map being played, else why not.
std::string CannotUse(int slot, const std::optional<SandboxSlots>& slots, const std::string& map) {
    // The order decides which reason the player gets when several apply. An empty answer also
    // means that `slots` holds a value, which Save and Load count on when they dereference it.
    if (map.empty()) return "Sandboxes are saved on a map";
    if (!SandboxSlots::IsSlot(slot))
        return "There is no " + SlotName(slot) + ": the slots are 1 to " + std::to_string(SandboxSlots::SLOT_COUNT);
    if (!slots) return "There is no data directory to keep saves in";
    return {};
}

}  // namespace

// Each title is turned into its scene name for the comparison, and the first match wins. The title
// is what comes back, because saves and their file names go by it.
std::string SandboxSaving::CurrentMap() {
    const std::string& scene = eng::SceneManager::GetActiveScene().name();
    for (const std::string& map : KnownMaps())
        if (scene == GameUtility::MapSceneName(map)) return map;
    return {};
}

// Empty without a controller or its config. CurrentMap then finds no map either, so Save and Load
// refuse.
std::vector<std::string> SandboxSaving::KnownMaps() {
    std::vector<std::string> maps;
    const GameController* game = GameController::instance.get();
    if (game && game->config)
        for (const auto& map : game->config->mapDatas)
            if (map) maps.push_back(map->title);
    return maps;
}

// The directory is taken from the settings file: with settings at data/prefs, the saves go to
// data/sandboxes.
std::optional<SandboxSlots> SandboxSaving::Slots() {
    const std::filesystem::path& settings = eng::PlayerPrefs::store().filePath();
    if (settings.empty()) return std::nullopt;
    return SandboxSlots(settings.parent_path());
}

SandboxSaving::Outcome SandboxSaving::Save(int slot) {
    const std::optional<SandboxSlots> slots = Slots();
    const std::string map = CurrentMap();
    if (std::string problem = CannotUse(slot, slots, map); !problem.empty()) return Refused(std::move(problem));
    const ObjectorPooling* pool = ObjectorPooling::instance.get();
    if (!pool) return Refused("This map has nothing to place");
    SandboxSave save;
    save.map = map;
    save.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    // A map with nothing placed is saved as well, and the answer is then "Saved 0 items in slot
    // 1".
    save.items = CapturePlaced(*pool);
    // The log gets the full path, the player only the slot and the reason.
    if (const int error = slots->Write(save, slot); error != 0) {
        eng::Log::Warning("sandbox: could not save ", slots->FileOf(map, slot).string(), " (", std::strerror(error), ")");
        return Refused("Could not save in " + SlotName(slot) + ": " + std::strerror(error));
    }
    return {true, "Saved " + Items(save.items.size()) + " in " + SlotName(slot)};
}

SandboxSaving::Outcome SandboxSaving::Load(int slot) {
    const std::optional<SandboxSlots> slots = Slots();
    const std::string map = CurrentMap();
    if (std::string problem = CannotUse(slot, slots, map); !problem.empty()) return Refused(std::move(problem));
    GameController* game = GameController::instance.get();
    ObjectorPooling* pool = ObjectorPooling::instance.get();
    if (!game || !pool) return Refused("This map has nothing to place");
    SandboxSave save;
    // `save` is filled only when the state is Saved, so the other states have to be dealt with
    // before its items are used.
    const SandboxSlots::Slot read = slots->Read(map, slot, &save);
    using State = SandboxSlots::Slot::State;
    if (read.state == State::Empty) return Refused("There is no save in " + SlotName(slot));
    if (read.state != State::Saved) {
        eng::Log::Warning("sandbox: ", slots->FileOf(map, slot).string(), " ", read.detail, "; left as it is");
        // Only Damaged and Foreign are left at this point. Foreign covers another version as well
        // as another map; the player hears the same for both, and the log has the detail.
        const char* what = read.state == State::Damaged ? "is damaged" : "is not a save of this map";
        return Refused("The file in " + SlotName(slot) + " " + what + ": nothing was loaded and the file was left as it is");
    }
    // From here on the old scene is lost, as RestorePlaced clears it first. Every refusal must
    // therefore come earlier.
    const std::size_t leftOut = RestorePlaced(*game, *pool, save.items);
    // With 10 items saved and 2 left out: "Loaded 8 items from slot 1; 2 items the catalogue no
    // longer has stayed out".
    std::string message = "Loaded " + Items(save.items.size() - leftOut) + " from " + SlotName(slot);
    if (leftOut > 0) message += "; " + Items(leftOut) + " the catalogue no longer has stayed out";
    return {true, std::move(message)};
}

std::vector<SavedItem> SandboxSaving::CapturePlaced(const ObjectorPooling& pool) {
    std::vector<SavedItem> items;
    for (const auto& [type, lists] : pool.pools)
        for (const auto& [title, instances] : lists)
            for (const eng::Ref<eng::GameObject>& instance : instances) {
                const eng::GameObject* placed = instance.get();
                // A reference may have lost its object, and a pooled instance may be out of the
                // world; neither belongs in the save.
                if (!placed || !ObjectorPooling::IsInWorld(*placed)) continue;
                SavedItem& item = items.emplace_back();
                // The pool's key is the title RestorePlaced later gives to FindItem. The category
                // is not saved, since FindItem supplies it again.
                item.title = title;
                item.position = placed->transform().position();
                item.rotation = placed->transform().rotation();
                // Without an Entity the team stays empty, which keeps both team and hit points out
                // of the file.
                if (const Entity* entity = placed->GetComponent<Entity>()) {
                    item.team = entity->teamName;
                    item.hp = entity->currentHp;
                }
            }
    return items;
}

std::size_t SandboxSaving::RestorePlaced(GameController& game, ObjectorPooling& pool, std::span<const SavedItem> items) {
    // Without this a load would add its items to those already standing there.
    pool.RemoveAllPlaced();
    std::size_t leftOut = 0;
    for (const SavedItem& item : items) {
        TypeObject type{};
        const Orvan::Kel::Monet::ItemData* record = game.FindItem(item.title, type);
        // An unknown title and a failed placing both end as null. Such an item is counted and the
        // rest still go in.
        eng::GameObject* placed = record ? game.Place(type, item.title, record, item.position, item.rotation) : nullptr;
        if (!placed) {
            ++leftOut;
            continue;
        }
        Entity* entity = placed->GetComponent<Entity>();
        // A character saved without a team keeps the side and hit points it has after placing.
        if (!entity || !item.team) continue;
        entity->ChangeTeamName(*item.team);
        // Saved hit points are capped at the character's present maximum, taken as at least 1: 80
        // saved against a maximum of 50 gives 50, and against 0 gives 1.
        entity->SetCurrentHP(std::min(item.hp, std::max(entity->characterStat.hp, 1)));
    }
    return leftOut;
}
