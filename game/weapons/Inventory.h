#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::Monet {
class WeaponData;
}

namespace Orvan::Kel::FPS {

class Weapon;
class WeaponHolder;

// Every weapon under this object, one of them in hand at a time.
class Inventory : public eng::Component {
public:
    WeaponHolder* controller = nullptr;  // passed to each weapon's set-up
    int equippedIndex = -1;  // none before the first equip
    std::vector<eng::Ref<Weapon>> weapons;
    eng::Ref<Weapon> equipped;
    eng::Event<Weapon*> onWeaponChange;  // before the new weapon is active

    // Gathers the weapons in hierarchy order, inactive ones too, and puts them all away.
    void Init();
    // Expects a valid index: the humanoid checks it first.
    Weapon* Equip(int index);
    Weapon* GetWeapon(int index) const;
    int GetIndex(const Weapon* weapon) const;
    int GetIndex(const Monet::WeaponData* data) const;
    Weapon* GetEquipped() const { return equipped.get(); }
    int EquippedIndex() const { return equippedIndex; }
    bool CanChange(int index) const;
    int Count() const { return static_cast<int>(weapons.size()); }
};

}  // namespace Orvan::Kel::FPS
