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

// The weapon bar: gives the player's slots their buttons and marks the one in hand. With more
// slots than buttons it shows them a page at a time: the page button turns to the next, and a
// weapon taken out by key brings its own page up.
class WeaponSlotBar : public eng::Component {
public:
    std::vector<eng::Ref<WeaponSlotUI>> buttons;
    eng::Ref<eng::GameObject> pageButton;  // shown only when the slots need more than one page

    void Start() override;
    void OnDestroy() override;
    void Highlight();
    void NextPage();
    int FirstShown() const { return first_; }

private:
    void OnEquipped();  // brings the page of the weapon in hand
    void ShowPage(int first);
    eng::Component* ButtonFor(size_t slot) const;

    int first_ = 0;  // the slot on the first button
};

}  // namespace Orvan::Kel::UI
