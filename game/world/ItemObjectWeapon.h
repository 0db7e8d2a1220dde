#pragma once
#include "game/world/ItemObject.h"

namespace Orvan::Kel::Monet {
class WeaponData;
}

namespace Orvan::Kel::FPS {

// A gun that goes into the player's first replaceable slot; a locked one only after a rewarded
// advertisement, asked for on every contact.
class ItemObjectWeapon : public ItemObject {
public:
    const Monet::WeaponData* WeaponData() const;

protected:
    void Claim(PlayerController& player) override;
    void OnClaim(PlayerController& player) override;
};

}  // namespace Orvan::Kel::FPS
