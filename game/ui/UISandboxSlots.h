#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/sandbox/SandboxSlots.h"
#include "game/ui/UIBase.h"

namespace eng {
class Text;
}

namespace Orvan::Kel::UI {

// The map's save slots, opened from the settings screen to save what is placed into one or to
// load one back: each slot says when it was saved and how many items it holds, or why it cannot
// be loaded; the saves of maps no longer in the game are listed under them, for reading only.
class UISandboxSlots : public UIBase {
public:
    enum class Mode { Save, Load };
    static inline eng::Ref<UISandboxSlots> instance;

    eng::Ref<eng::Text> titleText;
    std::array<eng::Ref<eng::Text>, SandboxSlots::SLOT_COUNT> slotTexts;
    eng::Ref<eng::Text> statusText;
    eng::Ref<eng::Text> otherMapsText;
    Mode mode = Mode::Save;

    void PostSetup() override;

    void ShowFor(Mode chosen);
    void Hide() override;
    // A slot's card: saves into it or loads it, as the mode says; slots count from 1.
    void OnClickSlot(int slot);

    static std::string Describe(const SandboxSlots::Slot& slot);

private:
    void Refresh();
};

}  // namespace Orvan::Kel::UI
