#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class Inventory;
class Weapon;
struct WeaponSlot;

// The bar button that shows a slot; the screens implement it above the weapons.
class WeaponSlotButton {
public:
    virtual ~WeaponSlotButton() = default;
    virtual void SetUp(WeaponSlot& slot) = 0;
    virtual void OnAmmoChange(int value) = 0;
};

// One entry of the weapon bar: which inventory weapon it shows, and whether pick-ups may put
// another weapon in its place.
struct WeaponSlot {
    int index = 0;
    bool canReplace = false;
    eng::Ref<Weapon> weapon;
    eng::Ref<eng::Component> slotUI;  // a WeaponSlotButton, or none

    // Binds the slot's weapon (refreshed, so a gun is full again) to `ui`, unbinding the button
    // from the weapon it showed before so callbacks do not pile up.
    void SetUp(Inventory& inventory, eng::Component* ui);
    void Replace(int newIndex, Inventory& inventory);
    // Shows the slot on `ui` (none: on no button) without refilling its weapon, as when the bar
    // scrolls: the button it showed before and the weapon `ui` showed before are let go.
    void Show(eng::Component* ui);
    WeaponSlotButton* Button() const;
};

}  // namespace Orvan::Kel::FPS
