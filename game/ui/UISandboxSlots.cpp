/*
 * Fills and drives the save slot screen for the current map. ShowFor sets the mode, which decides
 * the headings and what a tap does, then Refresh reads the slots anew and turns each into a line
 * of text through Describe. A tap goes through OnClickSlot to SandboxSaving, whose outcome message
 * is shown before the lines are read again.
 */
#include "game/ui/UISandboxSlots.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/sandbox/SandboxSaving.h"
#include "game/ui/UISetting.h"

namespace Orvan::Kel::UI {
namespace {

// The text stays empty when localtime_r fails, so a slot's line then ends right after "saved ".
std::string LocalTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    char text[40] = "";
    if (localtime_r(&time, &local)) std::strftime(text, sizeof text, "%d %b %Y, %H:%M", &local);
    return text;
}

void SetText(const eng::Ref<eng::Text>& label, std::string text) {
    if (eng::Text* shown = label.get()) shown->text = std::move(text);
}

}  // namespace

void UISandboxSlots::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

std::string UISandboxSlots::Describe(const SandboxSlots::Slot& slot) {
    using State = SandboxSlots::Slot::State;
    switch (slot.state) {
    case State::Empty: return "Empty";
    case State::Saved:
        return std::to_string(slot.items) + (slot.items == 1 ? " item, saved " : " items, saved ") + LocalTime(slot.savedAt);
    case State::Damaged: return "Damaged file: cannot be loaded";
    case State::Foreign: return "Not a save of this map: cannot be loaded";
    }
    // Reached only by a state value that none of the cases names.
    return {};
}

void UISandboxSlots::ShowFor(Mode chosen) {
    mode = chosen;
    SetText(titleText, mode == Mode::Save ? "SAVE SANDBOX" : "LOAD SANDBOX");
    SetText(statusText, mode == Mode::Save ? "Tap a slot to save what stands on this map"
                                           : "Tap a slot to put its items back in place of what stands now");
    Refresh();
    Show();
}

void UISandboxSlots::Hide() {
    UIBase::Hide();
    PlayClick();
}

void UISandboxSlots::Refresh() {
    const std::optional<SandboxSlots> slots = SandboxSaving::Slots();
    const std::string map = SandboxSaving::CurrentMap();
    // Slots count from 1 and the texts from 0, so slot 1 writes slotTexts[0]. Without a slot store
    // or a current map nothing is read.
    for (int slot = 1; slot <= SandboxSlots::SLOT_COUNT; ++slot)
        SetText(slotTexts[slot - 1], slots && !map.empty() ? Describe(slots->Read(map, slot)) : "Not available");
    std::string others;
    if (slots)
        for (const SandboxSlots::Slot& other : slots->SavesOfOtherMaps(SandboxSaving::KnownMaps()))
            others += (others.empty() ? "" : "; ") + other.map + " slot " + std::to_string(other.slot) + " (" +
                      Describe(other) + ")";
    SetText(otherMapsText, others.empty() ? "" : "Kept from maps no longer in the game: " + others);
}

void UISandboxSlots::OnClickSlot(int slot) {
    PlayClick();
    const SandboxSaving::Outcome outcome = mode == Mode::Save ? SandboxSaving::Save(slot) : SandboxSaving::Load(slot);
    // Refresh leaves statusText alone, so this message stays up while the slot lines are renewed.
    SetText(statusText, outcome.message);
    eng::Log::Info("sandbox: ", outcome.message);
    Refresh();
    // A save, or a load that failed, keeps the screen open with its message.
    if (mode == Mode::Save || !outcome.ok) return;
    // Loaded: back to play, to see it.
    UIBase::Hide();
    // The direct call to UIBase::Hide passes over this class's own click; the settings screen's
    // Hide plays one.
    if (UISetting* settings = UISetting::instance.get()) settings->Hide();
}

}  // namespace Orvan::Kel::UI
