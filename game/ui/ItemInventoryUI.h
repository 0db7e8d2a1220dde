#pragma once
#include <string>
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
// item. What is chosen here is what the spawn gun places. Item buttons are made as needed and
// reused from tab to tab, never destroyed.
class ItemInventoryUI : public UIBase {
public:
    static inline eng::Ref<ItemInventoryUI> instance;

    eng::Ref<ItemInventoryTypeUI> currentTypeUI;  // the tab shown first until one is chosen
    eng::Ref<UIItem> currentItemUI;
    const eng::Template* itemUITemp = nullptr;
    std::vector<eng::Ref<UIItem>> items;
    eng::Ref<eng::Transform> itemsHolder;
    eng::Event<TypeObject> onSelectedType;
    eng::Event<const std::string&> onSelectedItem;
    // The chosen item's record, or null once none is chosen (all locked, or the bar is gone).
    eng::Event<const Monet::ItemData*> onSelectedItemData;

    UIItem* CurrentItemUI() const { return currentItemUI.get(); }

    void PostSetup() override;
    void Start() override;
    void OnDestroy() override;

    void SetCurrent(ItemInventoryTypeUI& current);
    void SetCurrentItem(UIItem& current);
    void Close() { Hide(); }

private:
    void RebuildItems(TypeObject type);
    UIItem* TakeItemButton();
    void ClearCurrentItem();
};

}  // namespace Orvan::Kel::UI
