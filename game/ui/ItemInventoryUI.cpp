/*
 * Drives the item bar: choosing a tab refills its buttons and picks an item, and the choices go
 * out as events that Start connects to the game controller. SetCurrent runs RebuildItems, which
 * selects the tab's first unlocked item through SetCurrentItem or clears the selection. Spawns
 * feed the recent row, which is stored in the preferences and rebuilt from there. An inactive
 * button counts as free, so both rows hide their buttons before filling them again.
 */
#include "game/ui/ItemInventoryUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/services/KeyValueStore.h"
#include "game/core/PrefInfo.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::UI {
namespace {

bool IsOneOf(const std::vector<eng::Ref<UIItem>>& buttons, const UIItem& button) {
    return std::any_of(buttons.begin(), buttons.end(), [&button](const eng::Ref<UIItem>& b) { return b.get() == &button; });
}

}  // namespace

void ItemInventoryUI::PostSetup() {
    if (isAwaken) return;
    UIBase::PostSetup();
    instance = this;
}

void ItemInventoryUI::Start() {
    if (GameController* game = GameController::instance.get()) {
        onSelectedType.Add(game, [game](TypeObject type) { game->OnSelectedType(type); });
        onSelectedItem.Add(game, [game](const std::string& n) { game->OnSelectedItem(n); });
        // OnDestroy raises this event as well, and the controller may be gone by then, so the
        // handler keeps a Ref and checks it.
        onSelectedItemData.Add(game, [game = eng::Ref<GameController>(game)](const Monet::ItemData* item) {
            if (game) game->OnSelectedItemData(item);
        });
        game->onSpawn.Add(this, [this, game] { RememberUsed(game->currentNameSpawn); });
    }
    // Comes after the listeners are added: restoring raises the selection events, and that is how
    // the controller learns the opening choice.
    RestoreLastChoice();
    RebuildRecent();
}

void ItemInventoryUI::OnDestroy() {
    if (GameController* game = GameController::instance.get()) game->onSpawn.Remove(this);
    onSelectedItemData.Invoke(nullptr);
}

// Badges follow what was unlocked since.
void ItemInventoryUI::Show() {
    RebuildRecent();
    UIBase::Show();
}

// The tab and item stored last, as if tapped; the editor's first tab when none is stored, and
// that tab's first unlocked item when the stored one is not there or locked again.
void ItemInventoryUI::RestoreLastChoice() {
    const std::string tabName = eng::PlayerPrefs::GetString(PrefInfo::ITEM_BAR_TAB);
    const std::string title = eng::PlayerPrefs::GetString(PrefInfo::ITEM_BAR_ITEM);
    // A stored name that matches no category gives no type, and the preset tab is used instead.
    const std::optional<TypeObject> type = eng::EnumFromName<TypeObject>(tabName);
    ItemInventoryTypeUI* tab = type ? FindTab(*type) : nullptr;
    if (!tab) tab = currentTypeUI.get();
    if (!tab) return;
    // Has to come before the search: ShownItem looks at active buttons, and those belong to this
    // tab only once RebuildItems has filled them.
    SetCurrent(*tab);
    if (UIItem* remembered = ShownItem(title); remembered && !remembered->itemData->isLock) SetCurrentItem(*remembered);
}

// Skips inactive buttons because a hidden one may still carry the record of an item from an
// earlier tab.
UIItem* ItemInventoryUI::ShownItem(std::string_view title) const {
    for (const eng::Ref<UIItem>& item : items)
        if (UIItem* button = item.get(); button && button->gameObject().activeSelf() && button->itemData && button->itemData->title == title)
            return button;
    return nullptr;
}

ItemInventoryTypeUI* ItemInventoryUI::FindTab(TypeObject type) const {
    for (const eng::Ref<ItemInventoryTypeUI>& tab : tabs)
        if (tab && tab->type == type) return tab.get();
    return nullptr;
}

// Listeners hear the category before the item events that RebuildItems raises. Calling this for
// the tab already chosen fills it afresh and moves the selection back to its first unlocked item.
void ItemInventoryUI::SetCurrent(ItemInventoryTypeUI& current) {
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
    for (const eng::Ref<UIItem>& item : items)
        if (UIItem* button = item.get(); button && button->gameObject().activeSelf()) button->Hide();
    GameController* game = GameController::instance.get();
    if (!game) return;
    const auto list = game->itemDatas.find(type);
    if (list == game->itemDatas.end()) return;
    UIItem* candidate = nullptr;
    for (const auto& record : list->second) {
        if (!record) continue;
        UIItem* button = TakeItemButton(items, itemsHolder.get());
        if (!button) return;
        button->SetUp(*record);
        // Locked items get a button but are passed over here: in a list of locked, unlocked,
        // unlocked the second is chosen, and with all of them locked the selection is cleared.
        if (!candidate && !record->isLock) candidate = button;
    }
    if (candidate) SetCurrentItem(*candidate);
    else ClearCurrentItem();
}

void ItemInventoryUI::RebuildRecent() {
    for (const eng::Ref<UIItem>& item : recentItems)
        if (UIItem* button = item.get(); button && button->gameObject().activeSelf()) button->Hide();
    const GameController* game = GameController::instance.get();
    std::size_t shown = 0;
    if (game)
        for (const std::string& title : PrefInfo::RecentItems()) {
            TypeObject type{};
            const Monet::ItemData* record = game->FindItem(title, type);
            if (!record) continue;  // no longer in the catalogue
            UIItem* button = TakeItemButton(recentItems, recentHolder.get());
            if (!button) break;
            button->gameObject().name = "Recent Item";  // told apart from the tab's own buttons
            button->SetUp(*record);
            // A recent button passes its item on and never becomes the current one, so it keeps
            // the normal look.
            button->Deactive();
            if (++shown == RECENT_COUNT) break;
        }
    SetShown(recentHint, shown == 0);
}

// The old entry is erased before the title goes to the front, so no title is listed twice: with a,
// b, c stored, placing c gives c, a, b. A ninth title pushes the oldest one out.
void ItemInventoryUI::RememberUsed(const std::string& title) {
    std::vector<std::string> recent = PrefInfo::RecentItems();
    std::erase(recent, title);
    recent.insert(recent.begin(), title);
    if (recent.size() > RECENT_COUNT) recent.resize(RECENT_COUNT);
    PrefInfo::SetRecentItems(recent);
    RebuildRecent();
}

void ItemInventoryUI::RememberChoice() const {
    // One write for both.
    const eng::KeyValueStore::Batch batch(eng::PlayerPrefs::store());
    if (const ItemInventoryTypeUI* tab = currentTypeUI.get())
        eng::PlayerPrefs::SetString(PrefInfo::ITEM_BAR_TAB, eng::EnumToName(tab->type));
    if (const UIItem* item = currentItemUI.get(); item && item->itemData)
        eng::PlayerPrefs::SetString(PrefInfo::ITEM_BAR_ITEM, item->itemData->title);
}

// A reused button comes back still hidden, so the caller must SetUp it before asking again or it
// would get the same one twice. When none is free, a new one is made from the template under the
// holder, or under the bar itself without a holder. The result is null without a template or when
// the copy has no UIItem.
UIItem* ItemInventoryUI::TakeItemButton(std::vector<eng::Ref<UIItem>>& buttons, eng::Transform* holder) {
    for (const eng::Ref<UIItem>& item : buttons)
        if (UIItem* button = item.get(); button && !button->gameObject().activeSelf()) return button;
    if (!itemUITemp) return nullptr;
    UIItem* created = itemUITemp->Instantiate(holder ? holder : &transform()).GetComponent<UIItem>();
    if (created) buttons.emplace_back(created);
    return created;
}

void ItemInventoryUI::ClearCurrentItem() {
    if (UIItem* previous = currentItemUI.get()) previous->Deactive();
    currentItemUI.reset();
    onSelectedItemData.Invoke(nullptr);
}

void ItemInventoryUI::SetCurrentItem(UIItem& current) {
    // ChooseItem finds the matching button under the item's own tab and calls back with that one,
    // which is not in the recent row, so the nesting ends there.
    if (IsOneOf(recentItems, current)) {
        if (current.itemData) ChooseItem(*current.itemData);
        return;
    }
    // Deselecting first means data listeners receive null and then the new record, even when the
    // same item is chosen again. The button must have been through SetUp, as its record is read
    // below.
    ClearCurrentItem();
    currentItemUI = &current;
    onSelectedItem.Invoke(current.itemData->title);
    onSelectedItemData.Invoke(current.itemData);
    current.Active();
}

bool ItemInventoryUI::ChooseItem(const Monet::ItemData& record) {
    const GameController* game = GameController::instance.get();
    TypeObject type{};
    // FindItem fills in the category that FindTab then looks for, so the order matters. If the tab
    // turns out to have no button for the title, the result is false but the tab stays switched.
    ItemInventoryTypeUI* tab = game && game->FindItem(record.title, type) ? FindTab(type) : nullptr;
    if (!tab) return false;
    SetCurrent(*tab);
    UIItem* button = ShownItem(record.title);
    if (button) SetCurrentItem(*button);
    return button != nullptr;
}

}  // namespace Orvan::Kel::UI
