/*
 * Builds the sandbox's item bar: a panel with a row of tabs, a row of recently placed items and a
 * row for the open tab's items. The builder lays out the widgets and stores pointers to them in
 * ItemInventoryUI and its tabs, which work with them at run time. Item buttons are not made here
 * but come from a registered template, so the template registration has to run before the bar is
 * built. A separate automation query reports what the bar currently shows.
 */
#include "content/sandbox/ItemBarBuilder.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "content/ui/RowLayout.h"
#include "engine/automation/AutomationCommands.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/services/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/ButtonScaleAnimation.h"
#include "game/ui/ItemInventoryUI.h"
#include "game/ui/UIButtonSound.h"

using eng::Color;
using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

constexpr Vector2 ITEM_SIZE{136, 170};  // ten to a row fit the bar: the enemies are that many
constexpr float ICON_SIZE = 112;
constexpr Vector2 TAB_SIZE{236, 90};

// A rounded card with the item's icon over its name and, while locked, an advertisement badge.
void BuildItemButton(eng::GameObject& root) {
    auto& item = AddCard<UIItem>(root, ITEM_SIZE, "Sandbox Item");
    // The icon starts 8 below the top and is 112 tall, which leaves 50 of the card's 170. The name
    // below takes 46 of that, starting 4 above the bottom edge, so the two meet without
    // overlapping. Changing the card or icon size shifts this balance.
    eng::Image& icon = UIFactory::CreateImage("Icon", root.transform(), {0.5f, 1}, {0, -8}, {ICON_SIZE, ICON_SIZE}, Color::white);
    // The icon would otherwise catch the pointer itself; the press is meant for the card beneath.
    // The badge and its symbol are switched off for the same reason.
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    item.icon = &icon;
    // Two lines at most: a long name wraps rather than runs past the card.
    item.nameText = &UIFactory::CreateText("Name", root.transform(), {0.5f, 0}, {0, 4}, {ITEM_SIZE.x - 8, ITEM_SIZE.y - ICON_SIZE - 12},
                                           "", 20, eng::TextAnchor::MiddleCenter, TEXT);
    // Anchored to the top right corner and pushed 8 past it both ways, so the badge overhangs the
    // card.
    eng::Image& badge = UIFactory::CreateImage("Ads", root.transform(), {1, 1}, {8, 8}, {74, 40}, GO, "Pill");
    badge.raycastTarget = false;
    eng::Image& play = UIFactory::CreateImage("Play", badge.transform(), {0.5f, 0.5f}, {-14, 0}, {22, 22}, TEXT, "Play");
    play.raycastTarget = false;
    eng::Text& label = UIFactory::CreateText("Label", badge.transform(), {0.5f, 0.5f}, {12, 0}, {40, 36}, "AD", 22,
                                             eng::TextAnchor::MiddleCenter, TEXT);
    label.bold = true;
    // The play symbol and the label are children of the badge, so this one object shows or hides
    // all three.
    item.adsIcon = &badge.gameObject();
}

std::string Upper(std::string_view name) {
    std::string text(name);
    // Goes through unsigned char because toupper is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Must run before BuildItemBar, which looks this template up by name.
void RegisterItemBarTemplates() { eng::Template::Register("Item Button", BuildItemButton); }

void RegisterItemBarQuery() {
    eng::AutomationCommands::RegisterQuery("itembar", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        const ItemInventoryUI* bar = ItemInventoryUI::instance.get();
        // A scene without the bar answers with a message instead of data, and nothing is written
        // to the reply.
        if (!bar) return std::string("no item bar in this scene");
        const ItemInventoryTypeUI* tab = bar->currentTypeUI.get();
        const UIItem* item = bar->CurrentItemUI();
        eng::AutomationJson recent = eng::AutomationJson::array();
        // Recent buttons may be gone, switched off or without an item; only those that show
        // something are listed, in the bar's own order.
        for (const eng::Ref<UIItem>& button : bar->recentItems)
            if (button && button->gameObject().activeSelf() && button->itemData) recent.push_back(button->itemData->title);
        out["shown"] = bar->IsVisible();
        // Without a current tab, or below without a selected item, the key is still written with
        // empty text, so a reader can count on it.
        out["tab"] = tab ? std::string(eng::EnumToName(tab->type)) : std::string();
        out["item"] = item && item->itemData ? item->itemData->title : std::string();
        out["recent"] = std::move(recent);
        return std::string();
    });
}

// Creates the canvas, the bar and its rows in one pass. Rows are placed from the panel's edges
// with fixed sizes, so the 524 height, the item size and the offsets below have to be changed
// together.
void BuildItemBar() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("Item Bar Canvas", 20);

    // The bar's component stays active on the canvas; its panel is what shows and hides.
    eng::RectTransform& panel = UIFactory::CreateRect("Item Bar", canvas.transform(), {0.5f, 0}, {0, 64}, {1560, 524});
    eng::Image& backdrop = panel.gameObject().AddComponent<eng::Image>();
    backdrop.color = PANEL;
    backdrop.sprite = eng::Sprite::Find("RoundedRect");
    backdrop.type = eng::ImageType::Sliced;

    auto& bar = canvas.AddComponent<ItemInventoryUI>();
    bar.root = &panel.gameObject();
    bar.hideOnAwake = true;
    bar.itemUITemp = eng::Template::Find("Item Button");

    eng::RectTransform& tabs = UIFactory::CreateRect("Tabs", panel.transform(), {0.5f, 1}, {-80, -24}, {1300, TAB_SIZE.y});
    tabs.gameObject().AddComponent<RowLayout>().spacing = 16;
    // Made once and shared by all tabs, which then differ only by which of the two sprites they
    // show.
    const auto normalTab = Painted("Pill", "Sandbox Tab", RAISED);
    const auto activeTab = Painted("Pill", "Sandbox Tab Active", ACCENT);
    std::vector<ItemInventoryTypeUI*> created;
    // One tab for each named TypeObject value, in table order, so a new name brings its own tab.
    // The row is 1300 wide: five tabs with their gaps take 5 * 236 + 4 * 16 = 1244, while a sixth
    // would run past it.
    for (const auto& entry : eng::EnumNameTable<TypeObject>()) {
        eng::Image& tabImage = UIFactory::CreateImage(std::string(entry.name), tabs.transform(), {0.5f, 0.5f}, {}, TAB_SIZE, Color::white);
        tabImage.sprite = normalTab;
        tabImage.type = eng::ImageType::Sliced;
        tabImage.gameObject().AddComponent<eng::Button>();
        PressFeel(tabImage.gameObject());
        auto& tab = tabImage.gameObject().AddComponent<ItemInventoryTypeUI>();
        tab.type = entry.value;
        tab.bg = &tabImage;
        tab.normalSprite = normalTab;
        tab.activeSprite = activeTab;
        eng::Text& name = UIFactory::CreateText("Name", tabImage.transform(), {0.5f, 0.5f}, {}, TAB_SIZE, Upper(entry.name), 28,
                                                eng::TextAnchor::MiddleCenter, TEXT);
        name.bold = true;
        tab.nameText = &name;
        created.push_back(&tab);
    }
    // The first tab is the one the bar starts on. This needs at least one name in the table, as
    // front() on an empty vector is undefined.
    bar.currentTypeUI = created.front();
    bar.tabs.assign(created.begin(), created.end());

    // Between the tabs and the tab's items: what was placed last, from any tab.
    constexpr float RECENT_Y = 22 + ITEM_SIZE.y + 20;
    // RECENT_Y comes to 22 + 170 + 20 = 212, so this row ends at 382 above the panel's bottom. The
    // tabs end at 524 - 24 - 90 = 410, which leaves a gap of 28.
    Label("RecentLabel", panel.transform(), {0, 0}, {30, RECENT_Y}, {190, ITEM_SIZE.y}, "RECENT", 28, MUTED).bold = true;
    // Shifted 100 to the right to make room for the label: the label ends 220 from the panel's
    // left edge and this row begins at 230.
    eng::RectTransform& recent = UIFactory::CreateRect("Recent", panel.transform(), {0.5f, 0}, {100, RECENT_Y}, {1300, ITEM_SIZE.y});
    recent.gameObject().AddComponent<RowLayout>().spacing = 12;
    bar.recentHolder = &recent.transform();
    // Fills the same rectangle as the recent row, so it stands where the buttons would be; the two
    // are not meant to be seen together.
    bar.recentHint = &Label("RecentHint", panel.transform(), {0.5f, 0}, {100, RECENT_Y}, {1300, ITEM_SIZE.y},
                            "What you place shows up here", 28, MUTED)
                          .gameObject();

    // Ten items with their gaps take 10 * 136 + 9 * 12 = 1468 of the 1480 available, so an
    // eleventh or a wider gap would not fit.
    eng::RectTransform& items = UIFactory::CreateRect("Items", panel.transform(), {0.5f, 0}, {0, 22}, {1480, ITEM_SIZE.y});
    items.gameObject().AddComponent<RowLayout>().spacing = 12;
    bar.itemsHolder = &items.transform();

    eng::Button& close = IconButton("Close", panel.transform(), {1, 1}, {-24, -24}, 110, "Close", RAISED);
    // The handler outlives this function, so it holds a Ref to the bar rather than the local
    // reference, and checks it on every click before closing.
    close.onClick.Add([bar = eng::Ref<ItemInventoryUI>(&bar)] {
        if (bar) bar->Close();
    });
}
