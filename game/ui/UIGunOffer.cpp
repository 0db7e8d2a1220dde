/*
 * Picks a gun the player lacks and later puts it into the replaceable weapon slot. PrepareOffer
 * leaves the pick in currentIndex and GrantOffer reads it, so preparing comes first; -1 stands for
 * no offer.
 */
#include "game/ui/UIGunOffer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::UI {

using FPS::PlayerController;

namespace {

bool Holds(const PlayerController& player, const Monet::WeaponData* gun) {
    return std::any_of(player.weaponSlots.begin(), player.weaponSlots.end(), [gun](const FPS::WeaponSlot& slot) {
        return slot.weapon && slot.weapon->weaponData == gun;
    });
}

}  // namespace

bool UIGunOffer::PrepareOffer() {
    for (const auto& icon : icons) SetShown(icon, false);
    currentIndex = PickOffer();
    if (currentIndex < 0) return false;
    if (static_cast<size_t>(currentIndex) < icons.size()) SetShown(icons[currentIndex], true);
    return true;
}

int UIGunOffer::PickOffer() const {
    PlayerController* player = PlayerController::instance.get();
    if (!player || !player->GetReplacableWeaponSlot()) return -1;
    // The order of the list is the priority: with three guns of which the first is held, the
    // result is 1.
    for (size_t i = 0; i < itemDatas.size(); ++i)
        if (!Holds(*player, itemDatas[i])) return static_cast<int>(i);
    return -1;
}

void UIGunOffer::GrantOffer() const {
    PlayerController* player = PlayerController::instance.get();
    if (!player || !player->inventory || currentIndex < 0 || static_cast<size_t>(currentIndex) >= itemDatas.size()) return;
    // The slot is looked up anew, since it may have changed after the offer was made. The index
    // below counts in the inventory, not in itemDatas, and -1 leaves the weapons alone.
    FPS::WeaponSlot* slot = player->GetReplacableWeaponSlot();
    const int index = player->inventory->GetIndex(itemDatas[currentIndex]);
    if (slot && index != -1) player->ReplaceWeapon(index, *slot);
}

}  // namespace Orvan::Kel::UI
