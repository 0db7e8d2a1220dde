/*
 * Lays out the weapon bar: a centred row of five slot buttons and a smaller page button to their
 * right. The entry function creates the bar's rectangle and component, adds the slots from left to
 * right, then the page button. Slots join the bar's button list in that order, so a button's place
 * in the list matches its place on screen.
 */
#include <string>

#include "content/player/PlayerContent.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/WeaponSlotUI.h"

using eng::UIFactory;
using eng::Vector2;
using Orvan::Kel::UI::WeaponSlotBar;
using Orvan::Kel::UI::WeaponSlotUI;
using namespace ui_theme;

namespace {

constexpr Vector2 BUTTON{TOUCH, TOUCH};
constexpr float GAP = 12;
constexpr int SLOT_COUNT = 5;
constexpr float PAGE = TOUCH - 30;  // narrower than a slot, still a thumb's width

void AddSlotButton(eng::Transform& bar, WeaponSlotBar& slots, int number) {
    // Offsets from the bar's centre: slots 0 to 4 land at -2, -1, 0, 1 and 2 steps, a step being
    // one button and one gap.
    const float x = (static_cast<float>(number) - (SLOT_COUNT - 1) / 2.0f) * (BUTTON.x + GAP);
    eng::GameObject& root = UIFactory::CreateRect("Weapon Slot " + std::to_string(number + 1), bar, {0.5f, 0.5f}, {x, 0}, BUTTON)
                                .gameObject();
    auto& slot = AddCard<WeaponSlotUI>(root, BUTTON, "Weapon Slot");
    slot.normalSprite = Painted("RoundedRect", "Weapon Slot Glass", GLASS);
    slot.bg->sprite = slot.normalSprite;
    eng::Image& icon = UIFactory::CreateImage("Icon", root.transform(), {0.5f, 0.5f}, {0, 10}, {110, 110}, eng::Color::white);
    // Lets a press on the picture reach the slot beneath it.
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    slot.icon = &icon;
    eng::Text& ammo = Label("Ammo", root.transform(), {1, 0}, {-12, 8}, {100, 40}, "", SMALL_SIZE);
    ammo.alignment = eng::TextAnchor::LowerRight;
    ammo.bold = true;
    ammo.outline = true;
    slot.ammoText = &ammo;
    slots.buttons.emplace_back(slot);
}

}  // namespace

// Thumb-sized slots and, when the player carries more, a page button after them.
void BuildWeaponSlotBar(eng::Transform& parent, Vector2 leftEdge) {
    const float width = SLOT_COUNT * (BUTTON.x + GAP);
    eng::RectTransform& bar = UIFactory::CreateRect("Weapon Slots", parent, {0.5f, 0.5f}, leftEdge + Vector2{width / 2, 0},
                                                    {width, BUTTON.y});
    auto& slots = bar.gameObject().AddComponent<WeaponSlotBar>();
    for (int i = 0; i < SLOT_COUNT; ++i) AddSlotButton(bar.transform(), slots, i);
    // Centre of the last slot, plus half a slot, a gap and half the page button, which puts the
    // button just outside the bar's own rectangle.
    const float pageX = (SLOT_COUNT - 1) / 2.0f * (BUTTON.x + GAP) + BUTTON.x / 2 + GAP + PAGE / 2;
    eng::Button& page = IconButton("Weapon Page", bar.transform(), {0.5f, 0.5f}, {pageX, 0}, PAGE, "Arrow", GLASS);
    // Holds a checked reference, so a click after the bar is gone does nothing.
    page.onClick.Add([ref = eng::Ref<WeaponSlotBar>(&slots)] {
        if (ref) ref->NextPage();
    });
    slots.pageButton = &page.gameObject();
}
