/*
 * Builds the save-slot dialog on a canvas of its own and connects it to UISandboxSlots, which
 * receives the taps and holds the texts to fill in. The cards, the status line and the note on
 * other maps are stacked downwards from fixed offsets. The returned root is what BuildPlayScreens
 * puts in the HUD's uiNotShow list and keeps below the banner.
 */
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UISandboxSlots.h"

using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

// The settings' size, to sit under the banner as they do.
constexpr Vector2 PANEL_SIZE{1240, 920};
// 1240 - 160 = 1080 wide, so 80 stays free on each side of a card.
constexpr Vector2 CARD_SIZE{PANEL_SIZE.x - 160, 150};
constexpr float CARD_PITCH = CARD_SIZE.y + 24;

}  // namespace

// Three slot cards under the title, what the last tap did, and the saves of maps that are gone.
eng::GameObject& BuildSandboxSlots() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("SandboxSlotsCanvas", SCREEN_SORTING_ORDER + 2);
    eng::Image& panel = ModalPanel(canvas.transform(), PANEL_SIZE, "SAVE SANDBOX");
    panel.color.a = 1;  // over the settings, which would show through
    auto& slots = canvas.AddComponent<UISandboxSlots>();
    // The panel's parent, not the panel, so whatever ModalPanel puts around it belongs to the root
    // as well.
    slots.root = &panel.rectTransform()->parentRect()->gameObject();
    slots.hideOnAwake = true;
    const eng::Ref<UISandboxSlots> ref(&slots);
    eng::Transform& body = panel.transform();
    // Relies on ModalPanel naming its heading "Title"; the result is used directly.
    slots.titleText = body.Find("Title")->gameObject().GetComponent<eng::Text>();

    IconButton("CloseSlots", body, {1, 1}, {-30, -30}, TOUCH - 20, "Close", RAISED).onClick.Add([ref] {
        if (ref) ref->Hide();
    });
    // Slots count from 1 in names and in OnClickSlot, while slotTexts counts from 0. The pitch is
    // 174, so the cards start at -150, -324, -498.
    for (int slot = 1; slot <= SandboxSlots::SLOT_COUNT; ++slot) {
        const std::string name = "Slot " + std::to_string(slot);
        eng::GameObject& card =
            UIFactory::CreateImage(name, body, {0.5f, 1}, {0, -150 - (slot - 1) * CARD_PITCH}, CARD_SIZE, RAISED, "RoundedRect")
                .gameObject();
        // The slot is captured by value, so each card keeps its own number.
        card.AddComponent<eng::Button>().onClick.Add([ref, slot] {
            if (ref) ref->OnClickSlot(slot);
        });
        PressFeel(card);
        Label("Name", card.transform(), {0, 0.5f}, {40, 0}, {260, CARD_SIZE.y}, "SLOT " + std::to_string(slot), BODY_SIZE).bold = true;
        slots.slotTexts[slot - 1] = &Label("State", card.transform(), {1, 0.5f}, {-40, 0}, {720, CARD_SIZE.y}, "", SMALL_SIZE);
    }
    // One pitch past the last card's top, gap included. With three slots it is -150 - 522 = -672;
    // the last text then ends at -892, inside the panel's 920.
    const float below = -150 - SandboxSlots::SLOT_COUNT * CARD_PITCH;
    slots.statusText = &Label("Status", body, {0.5f, 1}, {0, below - 10}, {CARD_SIZE.x, 90}, "", SMALL_SIZE, ACCENT);
    slots.otherMapsText = &Label("OtherMaps", body, {0.5f, 1}, {0, below - 110}, {CARD_SIZE.x, 110}, "", SMALL_SIZE - 6, MUTED);
    return *slots.root;
}
