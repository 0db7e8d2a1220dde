#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace Orvan::Kel::Monet {
class WeaponData;
}

namespace Orvan::Kel::UI {

// A screen that offers the player a gun for the replaceable weapon slot: the first gun of its
// list that is not the one in that slot, shown by its picture.
class UIGunOffer : public UIBase {
public:
    std::vector<const Monet::WeaponData*> itemDatas;
    std::vector<eng::Ref<eng::GameObject>> icons;  // one per entry of itemDatas
    int currentIndex = -1;

    // Picks the offer and shows its picture; false, showing nothing, when there is no player,
    // no replaceable slot or no other gun to offer.
    bool PrepareOffer();
    // Puts the offered gun into the replaceable slot, when the player has both.
    void GrantOffer() const;
};

}  // namespace Orvan::Kel::UI
