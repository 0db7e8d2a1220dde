#include "content/sandbox/ItemBarBuilder.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "content/sandbox/RowLayout.h"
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

namespace {

constexpr Color PANEL{0.10f, 0.12f, 0.18f, 0.88f};
constexpr Color NORMAL{0.22f, 0.25f, 0.34f, 1};
constexpr Color ACCENT{1.0f, 0.62f, 0.20f, 1};
constexpr Color TEXT{0.95f, 0.96f, 0.98f, 1};
constexpr Color AD_BADGE{0.28f, 0.78f, 0.45f, 1};

constexpr Vector2 ITEM_SIZE{168, 168};
constexpr Vector2 TAB_SIZE{250, 72};

// A copy of a built-in shape painted in one colour, so a selected look is a sprite of its own.
std::shared_ptr<eng::Sprite> Painted(const char* shape, const char* name, Color color) {
    if (auto known = eng::Sprite::Find(name)) return known;
    const std::shared_ptr<eng::Sprite> mask = eng::Sprite::Find(shape);
    std::vector<uint8_t> rgba = mask->texture()->pixels();
    const eng::Color32 tint = color;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(rgba[i] * tint.r / 255);
        rgba[i + 1] = static_cast<uint8_t>(rgba[i + 1] * tint.g / 255);
        rgba[i + 2] = static_cast<uint8_t>(rgba[i + 2] * tint.b / 255);
        rgba[i + 3] = static_cast<uint8_t>(rgba[i + 3] * tint.a / 255);
    }
    auto texture = eng::Texture::Create(mask->texture()->width(), mask->texture()->height(), rgba.data());
    auto sprite = std::make_shared<eng::Sprite>(name, texture, mask->rect(), mask->border(), mask->pixelsPerUnit());
    eng::Sprite::Register(sprite);
    return sprite;
}

void PressFeel(eng::GameObject& button) {
    button.AddComponent<ButtonScaleAnimation>();
    button.AddComponent<UIButtonSound>();
}

// A rounded square with the item's icon and, while locked, an advertisement badge.
void BuildItemButton(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.sizeDelta = ITEM_SIZE;
    auto& background = root.AddComponent<eng::Image>();
    background.type = eng::ImageType::Sliced;
    background.sprite = Painted("RoundedRect", "Sandbox Item", NORMAL);
    root.AddComponent<eng::Button>().pressedColor = {0.85f, 0.85f, 0.85f, 1};
    PressFeel(root);
    auto& item = root.AddComponent<UIItem>();
    item.bg = &background;
    item.normalSprite = background.sprite;
    item.activeSprite = Painted("RoundedRect", "Sandbox Item Active", ACCENT);
    eng::Image& icon = UIFactory::CreateImage("Icon", root.transform(), {0.5f, 0.5f}, {}, ITEM_SIZE - Vector2{16, 16}, Color::white);
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    item.icon = &icon;
    eng::Image& badge = UIFactory::CreateImage("Ads", root.transform(), {1, 1}, {8, 8}, {74, 40}, AD_BADGE, "Pill");
    badge.raycastTarget = false;
    eng::Image& play = UIFactory::CreateImage("Play", badge.transform(), {0.5f, 0.5f}, {-14, 0}, {22, 22}, TEXT, "Play");
    play.raycastTarget = false;
    eng::Text& label = UIFactory::CreateText("Label", badge.transform(), {0.5f, 0.5f}, {12, 0}, {40, 36}, "AD", 22,
                                             eng::TextAnchor::MiddleCenter, TEXT);
    label.bold = true;
    item.adsIcon = &badge.gameObject();
}

std::string Upper(std::string_view name) {
    std::string text(name);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void RegisterItemBarTemplates() { eng::Template::Register("Item Button", BuildItemButton); }

void BuildItemBar() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("Item Bar Canvas", 20);

    // The bar's component stays active on the canvas; its panel is what shows and hides.
    eng::RectTransform& panel = UIFactory::CreateRect("Item Bar", canvas.transform(), {0.5f, 0}, {0, 64}, {1560, 330});
    eng::Image& backdrop = panel.gameObject().AddComponent<eng::Image>();
    backdrop.color = PANEL;
    backdrop.sprite = eng::Sprite::Find("RoundedRect");
    backdrop.type = eng::ImageType::Sliced;

    auto& bar = canvas.AddComponent<ItemInventoryUI>();
    bar.root = &panel.gameObject();
    bar.hideOnAwake = true;
    bar.itemUITemp = eng::Template::Find("Item Button");

    eng::RectTransform& tabs = UIFactory::CreateRect("Tabs", panel.transform(), {0.5f, 1}, {-40, -24}, {1400, TAB_SIZE.y});
    tabs.gameObject().AddComponent<RowLayout>().spacing = 16;
    const auto normalTab = Painted("Pill", "Sandbox Tab", NORMAL);
    const auto activeTab = Painted("Pill", "Sandbox Tab Active", ACCENT);
    std::vector<ItemInventoryTypeUI*> created;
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
    bar.currentTypeUI = created.front();

    eng::RectTransform& items = UIFactory::CreateRect("Items", panel.transform(), {0.5f, 0}, {0, 40}, {1480, ITEM_SIZE.y});
    items.gameObject().AddComponent<RowLayout>().spacing = 22;
    bar.itemsHolder = &items.transform();

    eng::Button& close = UIFactory::CreateButton("Close", panel.transform(), {1, 1}, {-20, -24}, {72, 72}, "", NORMAL);
    UIFactory::CreateImage("Cross", close.transform(), {0.5f, 0.5f}, {}, {34, 34}, TEXT, "Close").raycastTarget = false;
    PressFeel(close.gameObject());
    close.onClick.Add([bar = eng::Ref<ItemInventoryUI>(&bar)] {
        if (bar) bar->Close();
    });

    // Until the HUD has its own, this opens the bar.
    eng::Button& open = UIFactory::CreateButton("Open Item Bar", canvas.transform(), {1, 1}, {-36, -36}, {230, 84}, "", ACCENT);
    open.GetComponent<eng::Image>()->sprite = eng::Sprite::Find("Pill");
    UIFactory::CreateImage("Plus", open.transform(), {0, 0.5f}, {26, 0}, {38, 38}, TEXT, "Plus").raycastTarget = false;
    eng::Text& label = UIFactory::CreateText("Label", open.transform(), {0, 0.5f}, {76, 0}, {140, 60}, "ITEMS", 32,
                                             eng::TextAnchor::MiddleLeft, TEXT);
    label.bold = true;
    PressFeel(open.gameObject());
    open.onClick.Add([bar = eng::Ref<ItemInventoryUI>(&bar)] {
        if (!bar) return;
        if (bar->IsVisible()) bar->Close();
        else bar->Show();
    });
}
