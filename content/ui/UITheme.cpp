/*
 * Holds the shared look of the screens: tinted sprites, buttons, modal panels and labels. The
 * button builders and CardBackground all finish in PressFeel, so each gets the same scaling and
 * sound components, and ModalPanel writes its heading through Label. Painted keeps its results in
 * the sprite registry by name, which makes that name the cache key.
 */
#include "content/ui/UITheme.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/ButtonScaleAnimation.h"
#include "game/ui/UIButtonSound.h"

using eng::UIFactory;

namespace ui_theme {

std::shared_ptr<eng::Sprite> Painted(const char* shape, const std::string& name, eng::Color color) {
    // The name alone decides a match. A second call with the same name and another shape or colour
    // returns the first sprite, so each combination needs a name of its own.
    if (auto known = eng::Sprite::Find(name)) return known;
    const std::shared_ptr<eng::Sprite> mask = eng::Sprite::Find(shape);
    // This is a copy, so tinting leaves the shared mask as it was. The shape must already be
    // registered by this point.
    std::vector<uint8_t> rgba = mask->texture()->pixels();
    const eng::Color32 tint = color;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The product is computed as an int, so it cannot overflow a byte before the division: 200
        // with a tint of 128 gives 100, rounded down, and a tint of 255 changes nothing.
        rgba[i] = static_cast<uint8_t>(rgba[i] * tint.r / 255);
        rgba[i + 1] = static_cast<uint8_t>(rgba[i + 1] * tint.g / 255);
        rgba[i + 2] = static_cast<uint8_t>(rgba[i + 2] * tint.b / 255);
        rgba[i + 3] = static_cast<uint8_t>(rgba[i + 3] * tint.a / 255);
    }
    auto texture = eng::Texture::Create(mask->texture()->width(), mask->texture()->height(), rgba.data());
    // Border and scale come from the mask, so the tinted copy slices just as the mask does.
    auto sprite = std::make_shared<eng::Sprite>(name, texture, mask->rect(), mask->border(), mask->pixelsPerUnit());
    eng::Sprite::Register(sprite);
    return sprite;
}

void PressFeel(eng::GameObject& button) {
    button.AddComponent<Orvan::Kel::UI::ButtonScaleAnimation>();
    button.AddComponent<Orvan::Kel::UI::UIButtonSound>();
}

eng::Image& CardBackground(eng::GameObject& root, eng::Vector2 size, const std::string& look) {
    root.AddComponent<eng::RectTransform>().sizeDelta = size;
    auto& background = root.AddComponent<eng::Image>();
    background.type = eng::ImageType::Sliced;
    // Cards given the same look share one sprite.
    background.sprite = Painted("RoundedRect", look, RAISED);
    root.AddComponent<eng::Button>().pressedColor = {0.85f, 0.85f, 0.85f, 1};
    PressFeel(root);
    return background;
}

eng::Button& LabelButton(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                         eng::Vector2 size, const std::string& label, eng::Color color) {
    eng::Button& button = UIFactory::CreateButton(name, parent, anchor, position, size, label, color);
    // The text is searched for among inactive children too, and a button without one keeps its
    // defaults.
    if (auto* text = button.gameObject().GetComponentInChildren<eng::Text>(true)) {
        // The font follows the height up to a cap: a button 100 high gets 40, unless BODY_SIZE + 8
        // is less.
        text->fontSize = std::min(size.y * 0.4f, BODY_SIZE + 8);
        text->color = TEXT;
        text->outline = true;
    }
    PressFeel(button.gameObject());
    return button;
}

eng::Button& IconButton(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                        float size, std::string_view icon, eng::Color color) {
    eng::Image& disc = UIFactory::CreateImage(name, parent, anchor, position, {size, size}, color, "Circle");
    eng::Button& button = disc.gameObject().AddComponent<eng::Button>();
    button.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    // The icon ignores raycasts so that a tap on it reaches the disc, which carries the Button.
    UIFactory::CreateImage("Icon", disc.transform(), {0.5f, 0.5f}, {}, {size * 0.5f, size * 0.5f}, TEXT, icon)
        .raycastTarget = false;
    PressFeel(disc.gameObject());
    return button;
}

eng::Image& ModalPanel(eng::Transform& screen, eng::Vector2 size, const std::string& title) {
    eng::Image& scrim = UIFactory::CreateImage("Scrim", screen, {0.5f, 0.5f}, {}, {}, SCRIM);
    scrim.rectTransform()->Stretch();
    // The panel must stay a direct child of the scrim: the settings and rating builders take its
    // parent as the root to hide.
    eng::Image& panel = UIFactory::CreateImage("Panel", scrim.transform(), {0.5f, 0.5f}, {}, size, PANEL, "RoundedRect");
    // Narrowed by TOUCH on each side, which keeps a long title off the corner where those builders
    // put their close button.
    eng::Text& heading = Label("Title", panel.transform(), {0.5f, 1}, {0, -36}, {size.x - 2 * TOUCH, 90}, title, TITLE_SIZE);
    heading.bold = true;
    return panel;
}

eng::Text& Label(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                 eng::Vector2 size, const std::string& text, float fontSize, eng::Color color) {
    // Alignment follows the anchor, so text grows away from the edge it hangs on. Only exactly 0
    // and 1 count as edges; 0.5 or anything else stays centred.
    eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
    if (anchor.x == 0) alignment = eng::TextAnchor::MiddleLeft;
    if (anchor.x == 1) alignment = eng::TextAnchor::MiddleRight;
    return UIFactory::CreateText(name, parent, anchor, position, size, text, fontSize, alignment, color);
}

}  // namespace ui_theme
