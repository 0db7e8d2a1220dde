#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/catalogue/TypeObject.h"
#include "game/ui/ItemInventoryTypeUI.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIItem.h"

namespace Orvan::Kel::UI {

// The item bar: one tab per spawn category and, under the chosen tab, a button per catalogue
// item; above those, a RECENT row of the items placed last, newest first, from any tab. What is
// chosen here is what the spawn gun places. The tab and item last chosen and the recent items
// are kept between launches. Item buttons are made as needed and reused, never destroyed.
class ItemInventoryUI : public UIBase {
public:
    static constexpr std::size_t RECENT_COUNT = 8;
    static inline eng::Ref<ItemInventoryUI> instance;

    eng::Ref<ItemInventoryTypeUI> currentTypeUI;  // the tab shown first until one is chosen
    eng::Ref<UIItem> currentItemUI;
    const eng::Template* itemUITemp = nullptr;
    std::vector<eng::Ref<UIItem>> items;
    eng::Ref<eng::Transform> itemsHolder;
    std::vector<eng::Ref<ItemInventoryTypeUI>> tabs;  // to come back to the one last chosen
    std::vector<eng::Ref<UIItem>> recentItems;        // the RECENT row's buttons
    eng::Ref<eng::Transform> recentHolder;
    eng::Ref<eng::GameObject> recentHint;  // shown while nothing has been placed yet
    eng::Event<TypeObject> onSelectedType;
    eng::Event<const std::string&> onSelectedItem;
    // The chosen item's record, or null once none is chosen (all locked, or the bar is gone).
    eng::Event<const Monet::ItemData*> onSelectedItemData;

    UIItem* CurrentItemUI() const { return currentItemUI.get(); }

    void PostSetup() override;
    void Start() override;
    void OnDestroy() override;
    void Show() override;

    void SetCurrent(ItemInventoryTypeUI& current);
    // A RECENT button chooses its item under the item's own tab.
    void SetCurrentItem(UIItem& current);
    // Chooses the catalogue item `record` under its category's tab, as a tap there would; false
    // when no tab shows it.
    bool ChooseItem(const Monet::ItemData& record);
    // Puts `title` first in RECENT.
    void RememberUsed(const std::string& title);
    // Keeps the chosen tab and item for the next launch; the player's taps call it, the bar's
    // own choices (its first tab, a tab's first unlocked item) do not.
    void RememberChoice() const;
    void Close() { Hide(); }

private:
    void RestoreLastChoice();
    void RebuildItems(TypeObject type);
    void RebuildRecent();
    UIItem* TakeItemButton(std::vector<eng::Ref<UIItem>>& buttons, eng::Transform* holder);
    ItemInventoryTypeUI* FindTab(TypeObject type) const;
    UIItem* ShownItem(std::string_view title) const;  // under the chosen tab
    void ClearCurrentItem();
};

}  // namespace Orvan::Kel::UI
