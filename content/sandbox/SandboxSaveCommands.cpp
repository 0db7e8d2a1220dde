/*
 * Exposes the sandbox's save slots and placed items to automation, as two commands that act on a
 * slot and two queries that report JSON. The commands hand a slot number to SandboxSaving and
 * return its message when it fails, an empty string when it succeeds. The queries read the world
 * and the slots afresh on every call and keep nothing between calls. With no slots or no object
 * pool they still answer, with empty arrays.
 */
#include "content/sandbox/SandboxSaveCommands.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "game/sandbox/ObjectorPooling.h"
#include "game/sandbox/SandboxSaving.h"

namespace {

// Indexed by the numeric value of Slot::State, so the order must match that enum. A state added
// there needs a name here too, or SlotJson reads the wrong entry or past the end.
constexpr const char* STATES[] = {"empty", "saved", "damaged", "foreign"};

// Formats seconds since 1970 in UTC, so 0 gives 1970-01-01T00:00:00Z in any time zone. If gmtime_r
// can't convert the value, the text stays empty.
std::string UtcText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char text[32] = "";
    if (gmtime_r(&time, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

eng::AutomationJson SlotJson(const SandboxSlots::Slot& slot, bool loadable) {
    eng::AutomationJson json = {{"map", slot.map}, {"slot", slot.slot}, {"state", STATES[static_cast<int>(slot.state)]}};
    // A time and an item count are written for a saved slot alone, so a reader must check the
    // state before relying on these keys.
    if (slot.state == SandboxSlots::Slot::State::Saved) {
        json["savedAt"] = UtcText(slot.savedAt);
        json["items"] = slot.items;
    }
    if (!slot.detail.empty()) json["detail"] = slot.detail;
    // Needs both the caller's word and a saved state: a damaged slot of the current map is false,
    // and so is a saved slot of another map.
    json["loadable"] = loadable && slot.state == SandboxSlots::Slot::State::Saved;
    return json;
}

// Both slot commands share this wrapper. The lambda copies the function pointer, so it stays valid
// after this call returns.
void RegisterSlotCommand(const char* name, SandboxSaving::Outcome (*run)(int slot)) {
    eng::AutomationCommands::Register(name, "i", [run](const eng::AutomationArgs& a) -> std::string {
        const SandboxSaving::Outcome outcome = run(a.Int(0));
        return outcome.ok ? std::string() : outcome.message;
    });
}

}  // namespace

void RegisterSandboxSaveCommands() {
    RegisterSlotCommand("save-sandbox", SandboxSaving::Save);
    RegisterSlotCommand("load-sandbox", SandboxSaving::Load);
    eng::AutomationCommands::RegisterQuery("saves", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        const std::optional<SandboxSlots> slots = SandboxSaving::Slots();
        const std::string map = SandboxSaving::CurrentMap();
        out["map"] = map;
        eng::AutomationJson own = eng::AutomationJson::array(), others = eng::AutomationJson::array();
        if (slots) {
            // With no current map there are no own slots to read, but saves of other maps are
            // still listed below. Slots count from 1 up to and including SLOT_COUNT.
            if (!map.empty())
                for (int slot = 1; slot <= SandboxSlots::SLOT_COUNT; ++slot) own.push_back(SlotJson(slots->Read(map, slot), true));
            for (const SandboxSlots::Slot& slot : slots->SavesOfOtherMaps(SandboxSaving::KnownMaps()))
                others.push_back(SlotJson(slot, false));
        }
        out["slots"] = std::move(own);
        out["otherMaps"] = std::move(others);
        return std::string();
    });
    eng::AutomationCommands::RegisterQuery("placed", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        eng::AutomationJson items = eng::AutomationJson::array();
        const ObjectorPooling* pool = ObjectorPooling::instance.get();
        if (pool)
            for (const SavedItem& item : SandboxSaving::CapturePlaced(*pool)) {
                const eng::Vector3 turn = item.rotation.eulerAngles() + eng::Vector3::zero;  // -0 reads as 0
                eng::AutomationJson json = {{"title", item.title},
                                            {"position", {item.position.x, item.position.y, item.position.z}},
                                            {"rotation", {turn.x, turn.y, turn.z}}};
                // An item without a team leaves out both keys rather than reporting a hit point
                // value that means nothing for it.
                if (item.team) {
                    json["team"] = std::string(eng::EnumToName(*item.team));
                    json["hp"] = item.hp;
                }
                items.push_back(std::move(json));
            }
        out["items"] = std::move(items);
        out["undoable"] = pool ? pool->placements.Undoable() : 0;
        return std::string();
    });
}
