#include "game/ui/WeaponSlotUI.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::UI {

using FPS::PlayerController;

void WeaponSlotUI::SetUp(FPS::WeaponSlot& slot) {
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
    if (weapon && weapon->weaponData && weapon->weaponData->infinitiAmmo) {
        text->text.clear();
        return;
    }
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
    for (size_t i = 0; i < buttons.size(); ++i) {
        WeaponSlotUI* button = buttons[i].get();
        if (!button) continue;
        if (i < player->weaponSlots.size()) player->weaponSlots[i].SetUp(*player->inventory, button);
        else button->Hide();
    }
    player->onEquipped.Add(this, [this](FPS::Weapon*) { Highlight(); });
    Highlight();
}

void WeaponSlotBar::OnDestroy() {
    if (PlayerController* player = PlayerController::instance.get()) player->onEquipped.Remove(this);
}

void WeaponSlotBar::Highlight() {
    const PlayerController* player = PlayerController::instance.get();
    const int equipped = player ? player->EquippedSlot() : -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (WeaponSlotUI* button = buttons[i].get()) {
            if (static_cast<int>(i) == equipped) button->Active();
            else button->Deactive();
        }
}

}  // namespace Orvan::Kel::UI
