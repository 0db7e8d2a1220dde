#include "game/world/ItemObjectWeapon.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsUtility.h"
#include "game/player/PlayerController.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/WeaponData.h"

namespace Orvan::Kel::FPS {

const Monet::WeaponData* ItemObjectWeapon::WeaponData() const { return dynamic_cast<const Monet::WeaponData*>(itemData); }

// The reward may come after the map changed or the pick-up went: it claims only what still lives.
void ItemObjectWeapon::Claim(PlayerController& player) {
    if (!IsLocked()) {
        OnClaim(player);
        return;
    }
    AdsUtility::ShowRewardedAds("Item", [self = eng::Ref<ItemObjectWeapon>(this), taker = eng::Ref<PlayerController>(&player)] {
        ItemObjectWeapon* item = self.get();
        PlayerController* claimer = taker.get();
        if (item && claimer && item->gameObject().activeInHierarchy()) item->OnClaim(*claimer);
    });
}

void ItemObjectWeapon::OnClaim(PlayerController& player) {
    WeaponSlot* slot = player.GetReplacableWeaponSlot();
    if (!slot) return;  // stays for a player who can take it
    Hide();
    const int index = player.inventory ? player.inventory->GetIndex(WeaponData()) : -1;
    if (index != -1) player.ReplaceWeapon(index, *slot);
}

}  // namespace Orvan::Kel::FPS
