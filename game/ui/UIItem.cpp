/*
 * Fills an item button from a catalogue record and turns a tap into the item bar's choice, at once
 * or, for a locked item, after a rewarded advertisement. The button points at the record without
 * copying it, so the record must outlive that use.
 */
#include "game/ui/UIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsUtility.h"
#include "game/ui/ItemInventoryUI.h"

namespace Orvan::Kel::UI {

void UIItem::SetUp(const Monet::ItemData& data) {
    itemData = &data;
    if (eng::Image* image = icon.get()) image->sprite = eng::Sprite::Find(data.iconTexture.name());
    if (eng::Text* name = nameText.get()) name->text = data.title;
    if (eng::GameObject* badge = adsIcon.get()) badge->SetActive(data.isLock);
    Show();
}

void UIItem::Choose() {
    if (ItemInventoryUI* bar = ItemInventoryUI::instance.get()) {
        bar->SetCurrentItem(*this);
        bar->RememberChoice();
    }
}

void UIItem::OnSelected() {
    if (!itemData) return;
    if (!itemData->isLock) {
        Choose();
        return;
    }
    // The record is captured apart from the button, so the tapped item is unlocked even if the
    // button is gone by then.
    AdsUtility::ShowRewardedAds("", [self = eng::Ref<UIItem>(this), unlocked = itemData] {
        unlocked->isLock = false;
        UIItem* item = self.get();
        if (!item) return;
        if (eng::GameObject* badge = item->adsIcon.get()) badge->SetActive(false);
        item->Choose();
    });
}

}  // namespace Orvan::Kel::UI
