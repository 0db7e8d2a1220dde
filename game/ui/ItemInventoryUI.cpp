/*
 * Keeps one tab and one item chosen and reports both through events. Choosing a tab announces its
 * category, refills the pooled item buttons from the game controller's catalogue and chooses the
 * first unlocked item. Start connects the controller to those events before it selects the initial
 * tab, so the controller hears that first choice too.
 */
#include "game/ui/ItemInventoryUI.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::UI {

void ItemInventoryUI::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void ItemInventoryUI::Start() {
    if (GameController* game = GameController::instance.get()) {
        onSelectedType.Add(game, [game](TypeObject type) { game->OnSelectedType(type); });
        onSelectedItem.Add(game, [game](const std::string& n) { game->OnSelectedItem(n); });
        // Holds a checked reference, because OnDestroy raises this event at a time when the
        // controller may already be gone.
        onSelectedItemData.Add(game, [game = eng::Ref<GameController>(game)](const Monet::ItemData* item) {
            if (game) game->OnSelectedItemData(item);
        });
    }
    if (ItemInventoryTypeUI* first = currentTypeUI.get()) first->OnSelected();
}

void ItemInventoryUI::OnDestroy() { onSelectedItemData.Invoke(nullptr); }

void ItemInventoryUI::SetCurrent(ItemInventoryTypeUI& current) {
    // Choosing the current tab again switches it off and on and rebuilds the list.
    if (ItemInventoryTypeUI* previous = currentTypeUI.get()) {
        previous->Deactive();
        currentTypeUI.reset();
    }
    currentTypeUI = &current;
    current.Active();
    onSelectedType.Invoke(current.type);
    RebuildItems(current.type);
}

void ItemInventoryUI::RebuildItems(TypeObject type) {
    // Hiding the buttons also returns them to the pool, since TakeItemButton treats an inactive
    // one as free.
    for (const eng::Ref<UIItem>& item : items)
        if (UIItem* button = item.get(); button && button->gameObject().activeSelf()) button->Hide();
    GameController* game = GameController::instance.get();
    if (!game) return;
    const auto list = game->itemDatas.find(type);
    if (list == game->itemDatas.end()) return;
    UIItem* candidate = nullptr;
    for (const auto& record : list->second) {
        if (!record) continue;
        UIItem* button = TakeItemButton();
        if (!button) return;
        button->SetUp(*record);
        // Locked items get a button too but are passed over for the automatic choice: with locked,
        // open, open the second is chosen.
        if (!candidate && !record->isLock) candidate = button;
    }
    if (candidate) SetCurrentItem(*candidate);
    else ClearCurrentItem();
}

UIItem* ItemInventoryUI::TakeItemButton() {
    for (const eng::Ref<UIItem>& item : items)
        if (UIItem* button = item.get(); button && !button->gameObject().activeSelf()) return button;
    if (!itemUITemp) return nullptr;
    // Without a holder the new button goes under the bar itself.
    UIItem* created = itemUITemp->Instantiate(itemsHolder ? itemsHolder.get() : &transform()).GetComponent<UIItem>();
    if (created) items.emplace_back(created);
    return created;
}

void ItemInventoryUI::ClearCurrentItem() {
    if (UIItem* previous = currentItemUI.get()) previous->Deactive();
    currentItemUI.reset();
    onSelectedItemData.Invoke(nullptr);
}

void ItemInventoryUI::SetCurrentItem(UIItem& current) {
    // Listeners therefore receive null before the new record, even when one item directly replaces
    // another.
    ClearCurrentItem();
    currentItemUI = &current;
    onSelectedItem.Invoke(current.itemData->title);
    onSelectedItemData.Invoke(current.itemData);
    current.Active();
}

}  // namespace Orvan::Kel::UI
