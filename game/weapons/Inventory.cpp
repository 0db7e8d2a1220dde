/*
 * Holds the weapons found by Init and swaps the one in hand through Equip. Init must run first,
 * since indexes refer to the list it builds.
 */
#include "game/weapons/Inventory.h"

#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

void Inventory::Init() {
    std::vector<Weapon*> found;
    GetComponentsInChildren(found, true);
    weapons.assign(found.begin(), found.end());
    for (Weapon* weapon : found) weapon->Deactive();
}

Weapon* Inventory::Equip(int index) {
    // Put away before the switch, so equipping the same index again turns that weapon off and on.
    if (Weapon* previous = equipped.get()) previous->Deactive();
    equippedIndex = index;
    equipped = weapons[static_cast<size_t>(index)];
    Weapon* weapon = equipped.get();
    // Listeners are told even when the slot's weapon is gone, and then receive null.
    onWeaponChange.Invoke(weapon);
    if (weapon) {
        weapon->Active();
        weapon->SetUp(controller, false);
    }
    return weapon;
}

Weapon* Inventory::GetWeapon(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return weapons[static_cast<size_t>(index)].get();
}

int Inventory::GetIndex(const Weapon* weapon) const {
    // The first match wins, and a null argument matches the first empty slot.
    for (int i = 0; i < Count(); ++i)
        if (weapons[static_cast<size_t>(i)].get() == weapon) return i;
    return -1;
}

int Inventory::GetIndex(const Monet::WeaponData* data) const {
    for (int i = 0; i < Count(); ++i)
        if (const Weapon* weapon = weapons[static_cast<size_t>(i)].get(); weapon && weapon->weaponData == data) return i;
    return -1;
}

// Refuses the index already in hand as well as those out of range.
bool Inventory::CanChange(int index) const { return index >= 0 && index < Count() && index != equippedIndex; }

}  // namespace Orvan::Kel::FPS
