#include "game/weapons/WeaponSlot.h"

#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

WeaponSlotButton* WeaponSlot::Button() const { return dynamic_cast<WeaponSlotButton*>(slotUI.get()); }

void WeaponSlot::SetUp(Inventory& inventory, eng::Component* ui) {
    Weapon* previous = weapon.get();
    if (eng::Component* old = slotUI.get(); previous && old) previous->onAmmunitionChange.Remove(old);
    if (previous && ui) previous->onAmmunitionChange.Remove(ui);
    slotUI = ui;
    weapon = inventory.GetWeapon(index);
    Weapon* current = weapon.get();
    if (current) current->SetUp(inventory.controller, true);
    WeaponSlotButton* button = Button();
    if (!button) return;
    if (current) current->onAmmunitionChange.Add(ui, [button](int value) { button->OnAmmoChange(value); });
    button->SetUp(*this);
}

void WeaponSlot::Replace(int newIndex, Inventory& inventory) {
    index = newIndex;
    SetUp(inventory, slotUI.get());
}

}  // namespace Orvan::Kel::FPS
