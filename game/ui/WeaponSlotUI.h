#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIButton.h"
#include "game/weapons/WeaponSlot.h"

namespace eng {
class Text;
}

namespace Orvan::Kel::FPS {
class Weapon;
}

namespace Orvan::Kel::UI {

// A weapon bar button: the slot's weapon icon and loaded rounds; a tap takes the weapon out.
class WeaponSlotUI : public UIButton, public FPS::WeaponSlotButton {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> ammoText;
    FPS::WeaponSlot* weaponSlot = nullptr;  // in the player's slot list

    void SetUp(FPS::WeaponSlot& slot) override;
    void OnAmmoChange(int value) override;
    void UpdateAmmo(const FPS::Weapon* weapon);
    void OnSelected() override;
};

// The weapon bar: gives the player's slots their buttons and marks the one in hand.
class WeaponSlotBar : public eng::Component {
public:
    std::vector<eng::Ref<WeaponSlotUI>> buttons;

    void Start() override;
    void OnDestroy() override;
    void Highlight();
};

}  // namespace Orvan::Kel::UI
