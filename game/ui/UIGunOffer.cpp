/*
 * Chooses a gun to offer and later hands it over. PrepareOffer stores the choice in currentIndex,
 * and GrantOffer translates it into an inventory index.
 */
#include "game/ui/UIGunOffer.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::UI {

using FPS::PlayerController;

bool UIGunOffer::PrepareOffer() {
    PlayerController* player = PlayerController::instance.get();
    FPS::WeaponSlot* slot = player ? player->GetReplacableWeaponSlot() : nullptr;
    if (!slot) return false;
    const FPS::Weapon* inSlot = slot->weapon.get();
    // Null for an empty slot, in which case the first listed gun is offered.
    const Monet::WeaponData* current = inSlot ? inSlot->weaponData : nullptr;
    int pick = -1;
    // Stops at the first difference: if the slot holds entry 0, entry 1 is picked.
    for (size_t i = 0; i < itemDatas.size() && pick < 0; ++i)
        if (itemDatas[i] != current) pick = static_cast<int>(i);
    if (pick < 0) return false;
    for (const auto& icon : icons) SetShown(icon, false);
    currentIndex = pick;
    if (static_cast<size_t>(pick) < icons.size()) SetShown(icons[pick], true);
    return true;
}

void UIGunOffer::GrantOffer() const {
    PlayerController* player = PlayerController::instance.get();
    if (!player || !player->inventory || currentIndex < 0 || static_cast<size_t>(currentIndex) >= itemDatas.size()) return;
    // Slot and player are fetched again, as they may have changed since the offer was made.
    FPS::WeaponSlot* slot = player->GetReplacableWeaponSlot();
    const int index = player->inventory->GetIndex(itemDatas[currentIndex]);
    if (slot && index != -1) player->ReplaceWeapon(index, *slot);
}

}  // namespace Orvan::Kel::UI
