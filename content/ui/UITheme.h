#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "game/ui/UIButton.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace eng

// The one look of every screen: deep blue night, a warm orange accent, a green go, soft text,
// and touch targets no smaller than a thumb. Layout is in canvas units (1920x1080, landscape).
namespace ui_theme {

inline constexpr eng::Color NIGHT{0.07f, 0.09f, 0.15f, 1};
inline constexpr eng::Color NIGHT_TOP{0.12f, 0.17f, 0.30f, 1};
inline constexpr eng::Color SCRIM{0.04f, 0.05f, 0.09f, 0.78f};  // behind a modal panel
inline constexpr eng::Color PANEL{0.13f, 0.16f, 0.24f, 0.94f};
inline constexpr eng::Color RAISED{0.22f, 0.25f, 0.34f, 1};    // a button or card at rest
inline constexpr eng::Color TRACK{1, 1, 1, 0.12f};
inline constexpr eng::Color ACCENT{1.0f, 0.62f, 0.20f, 1};
inline constexpr eng::Color GO{0.28f, 0.78f, 0.45f, 1};
inline constexpr eng::Color DANGER{0.92f, 0.34f, 0.30f, 1};
inline constexpr eng::Color TEXT{0.93f, 0.95f, 0.98f, 1};
inline constexpr eng::Color MUTED{0.66f, 0.72f, 0.82f, 1};
// Over the 3D view: see-through so the world stays readable behind the thumbs.
inline constexpr eng::Color GLASS{0.08f, 0.10f, 0.14f, 0.45f};
inline constexpr eng::Color GLASS_RIM{1, 1, 1, 0.7f};
inline constexpr eng::Color GLASS_FIRE{DANGER.r, DANGER.g, DANGER.b, 0.75f};
inline constexpr eng::Color STICK_BASE{1, 1, 1, 0.18f};
inline constexpr eng::Color STICK_KNOB{1, 1, 1, 0.55f};

// About 9 mm on a phone whose 1080 pixels span 6.8 cm: the smallest thing a thumb should hit.
inline constexpr float TOUCH = 140;
inline constexpr float TITLE_SIZE = 64;
inline constexpr float BODY_SIZE = 44;
inline constexpr float SMALL_SIZE = 32;

// A copy of a built-in shape painted in one colour, so a selected look is a sprite of its own.
std::shared_ptr<eng::Sprite> Painted(const char* shape, const std::string& name, eng::Color color);

// Shrinks under the finger and clicks.
void PressFeel(eng::GameObject& button);

// A rounded button in `color` with a bold label, the press feel and the click.
eng::Button& LabelButton(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                         eng::Vector2 size, const std::string& label, eng::Color color);
// A round button showing a built-in icon (Gear, Home, Close, Back, ...).
eng::Button& IconButton(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                        float size, std::string_view icon, eng::Color color);

// A rounded, pressable card background on `root`, sized `size`, at rest in the raised colour.
eng::Image& CardBackground(eng::GameObject& root, eng::Vector2 size, const std::string& look);

// A card whose button component (a UIButton) shows the accent while chosen.
template <class Card>
Card& AddCard(eng::GameObject& root, eng::Vector2 size, const std::string& look) {
    eng::Image& background = CardBackground(root, size, look);
    auto& card = root.template AddComponent<Card>();
    card.bg = &background;
    card.normalSprite = background.sprite;
    card.activeSprite = Painted("RoundedRect", look + " Active", ACCENT);
    return card;
}

// A centred modal panel over a scrim that takes every touch behind it; returns the panel.
eng::Image& ModalPanel(eng::Transform& screen, eng::Vector2 size, const std::string& title);

eng::Text& Label(const std::string& name, eng::Transform& parent, eng::Vector2 anchor, eng::Vector2 position,
                 eng::Vector2 size, const std::string& text, float fontSize, eng::Color color = TEXT);

}  // namespace ui_theme
