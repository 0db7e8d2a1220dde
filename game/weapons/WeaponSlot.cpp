/*
 * Connects a slot's weapon to the button that displays it, moving the ammunition listener whenever
 * either changes.
 */
#include "game/weapons/WeaponSlot.h"

#include "game/weapons/Inventory.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

WeaponSlotButton* WeaponSlot::Button() const { return dynamic_cast<WeaponSlotButton*>(slotUI.get()); }

void WeaponSlot::SetUp(Inventory& inventory, eng::Component* ui) {
    // The old button must be unhooked before weapon is reassigned, since Show removes the listener
    // from the current weapon.
    Show(nullptr);
    weapon = inventory.GetWeapon(index);
    if (Weapon* current = weapon.get()) current->SetUp(inventory.controller, true);
    Show(ui);
}

void WeaponSlot::Show(eng::Component* ui) {
    Weapon* current = weapon.get();
    if (eng::Component* old = slotUI.get(); current && old) current->onAmmunitionChange.Remove(old);
    slotUI = ui;
    WeaponSlotButton* button = Button();
    if (!button) return;
    if (current) {
        current->onAmmunitionChange.Remove(ui);  // a respawn sets the same pair up again
        current->onAmmunitionChange.Add(ui, [button](int value) { button->OnAmmoChange(value); });
    }
    // Runs without a weapon too, so the button can show an empty slot.
    button->SetUp(*this);
}

void WeaponSlot::Replace(int newIndex, Inventory& inventory) {
    index = newIndex;
    SetUp(inventory, slotUI.get());
}

}  // namespace Orvan::Kel::FPS
