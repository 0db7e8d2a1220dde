/*
 * Shows the player's weapon slots on a limited row of buttons. At start the bar passes each slot
 * the button that displays it, or null when the slot lies off the page; a button set up with a
 * slot draws its icon and rounds, and a tap asks the player to equip that slot. The player's
 * equipped event then comes back to the bar, which turns to the right page and moves the mark.
 * Slots and buttons are tied by slot = first_ + button index, so a change of first_ has to go
 * through ShowPage.
 */
#include "game/ui/WeaponSlotUI.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::UI {

using FPS::PlayerController;

void WeaponSlotUI::SetUp(FPS::WeaponSlot& slot) {
    // A plain pointer, so the slot must stay in place while the button holds it. It is set before
    // UpdateAmmo, because OnAmmoChange reads the weapon through it to decide between a number and
    // a blank.
    weaponSlot = &slot;
    const FPS::Weapon* weapon = slot.weapon.get();
    if (eng::Image* image = icon.get(); image && weapon && weapon->weaponData) {
        image->sprite = eng::Sprite::Find(weapon->weaponData->iconTexture.name());
        image->SetNativeSize();
    }
    UpdateAmmo(weapon);
    Show();
}

void WeaponSlotUI::UpdateAmmo(const FPS::Weapon* weapon) {
    if (weapon) OnAmmoChange(weapon->CurrentAmmunition());
}

// Written into the text's own buffer, so a shot allocates nothing.
void WeaponSlotUI::OnAmmoChange(int value) {
    eng::Text* text = ammoText.get();
    if (!text) return;
    const FPS::Weapon* weapon = weaponSlot ? weaponSlot->weapon.get() : nullptr;
    // Endless rounds, or a blade: nothing to count.
    if (weapon && weapon->weaponData && (weapon->weaponData->infinitiAmmo || weapon->weaponData->isMelee)) {
        text->text.clear();
        return;
    }
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    // No terminator is needed, as the end pointer gives the length.
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text->text.assign(digits, end);
}

void WeaponSlotUI::OnSelected() {
    PlayerController* player = PlayerController::instance.get();
    if (player && weaponSlot) player->Equip(weaponSlot->index);
}

void WeaponSlotBar::Start() {
    PlayerController* player = PlayerController::instance.get();
    if (!player || !player->inventory) return;
    // first_ is still 0 here: with 7 slots and 5 buttons, slots 5 and 6 get a null button until
    // their page is shown.
    for (size_t i = 0; i < player->weaponSlots.size(); ++i) player->weaponSlots[i].SetUp(*player->inventory, ButtonFor(i));
    for (size_t i = player->weaponSlots.size(); i < buttons.size(); ++i)
        if (WeaponSlotUI* button = buttons[i].get()) button->Hide();
    if (eng::GameObject* page = pageButton.get()) page->SetActive(player->weaponSlots.size() > buttons.size());
    // The lambda holds this bar's address, so OnDestroy has to remove it under the same key.
    player->onEquipped.Add(this, [this](FPS::Weapon*) { OnEquipped(); });
    // The event reports later changes; this call covers a weapon already in hand.
    OnEquipped();
}

void WeaponSlotBar::OnDestroy() {
    if (PlayerController* player = PlayerController::instance.get()) player->onEquipped.Remove(this);
}

// The lower bound is tested first because the unsigned subtraction would wrap for an earlier slot.
// With first_ 5 and 5 buttons, slot 7 gives button 2 and slot 3 gives null.
eng::Component* WeaponSlotBar::ButtonFor(size_t slot) const {
    const size_t first = static_cast<size_t>(first_);
    return slot >= first && slot - first < buttons.size() ? buttons[slot - first].get() : nullptr;
}

void WeaponSlotBar::ShowPage(int first) {
    PlayerController* player = PlayerController::instance.get();
    if (!player) return;
    auto& slots = player->weaponSlots;
    // ButtonFor still works from the old first_, so the outgoing page lets go of its buttons
    // before first_ moves and other slots take them.
    for (size_t i = 0; i < slots.size(); ++i)
        if (ButtonFor(i)) slots[i].Show(nullptr);
    first_ = first;
    for (size_t i = 0; i < buttons.size(); ++i) {
        WeaponSlotUI* button = buttons[i].get();
        if (!button) continue;
        const size_t slot = static_cast<size_t>(first_) + i;
        if (slot < slots.size()) slots[slot].Show(button);
        else button->Hide();
    }
}

void WeaponSlotBar::NextPage() {
    const PlayerController* player = PlayerController::instance.get();
    if (!player || buttons.empty()) return;
    const int next = first_ + static_cast<int>(buttons.size());
    // With 12 slots and 5 buttons the pages start at 0, 5 and 10; 15 is past the end and wraps to
    // 0.
    ShowPage(next < static_cast<int>(player->weaponSlots.size()) ? next : 0);
    Highlight();
}

void WeaponSlotBar::OnEquipped() {
    const PlayerController* player = PlayerController::instance.get();
    const int equipped = player ? player->EquippedSlot() : -1;
    const int count = static_cast<int>(buttons.size());
    // Integer division rounds down to the start of a page: slot 7 with 5 buttons gives 5. A weapon
    // already on show leaves the page alone, and so does -1, nothing in hand.
    if (equipped >= 0 && count > 0 && (equipped < first_ || equipped >= first_ + count)) ShowPage(equipped / count * count);
    Highlight();
}

void WeaponSlotBar::Highlight() {
    const PlayerController* player = PlayerController::instance.get();
    const int equipped = player ? player->EquippedSlot() : -1;
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i)
        if (WeaponSlotUI* button = buttons[static_cast<size_t>(i)].get()) {
            if (first_ + i == equipped) button->Active();
            else button->Deactive();
        }
}

}  // namespace Orvan::Kel::UI
