#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace Orvan::Kel::Monet {
class WeaponData;
}

namespace Orvan::Kel::UI {

// A screen that offers the player a gun for the replaceable weapon slot: the first gun of its
// list that no weapon slot of the player shows (a held gun would only end up on the bar twice),
// shown by its picture.
class UIGunOffer : public UIBase {
public:
    std::vector<const Monet::WeaponData*> itemDatas;
    std::vector<eng::Ref<eng::GameObject>> icons;  // one per entry of itemDatas
    int currentIndex = -1;

    // Picks the offer and shows its picture; false, showing no picture, when there is no player,
    // no replaceable slot or no gun the player lacks.
    bool PrepareOffer();
    // Puts the offered gun into the replaceable slot, when the player has both.
    void GrantOffer() const;

private:
    int PickOffer() const;
};

}  // namespace Orvan::Kel::UI
