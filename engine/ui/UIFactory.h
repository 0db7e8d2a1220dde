#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;

// Short-hands for building screens in code, as an editor would lay them out. `anchor` is both
// the anchor point in the parent and the pivot, so (0, 1) pins a widget by its top-left corner
// to the parent's top-left with `position` as the offset.
class UIFactory {
public:
    static GameObject& CreateCanvas(std::string name, int sortingOrder = 0);
    static RectTransform& CreateRect(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size);
    // Fills the parent, inset on every side.
    static RectTransform& CreateStretched(std::string name, Transform& parent, float inset = 0);
    static Image& CreateImage(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                        Color color, std::string_view sprite = {});
    static Text& CreateText(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                      std::string text, float fontSize = 36, TextAnchor alignment = TextAnchor::MiddleCenter,
                      Color color = Color::white);
    // A rounded button with a centred label (its child "Label").
    static Button& CreateButton(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                          std::string label, Color color);
    // Track, fill and round handle.
    static Slider& CreateSlider(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                          Color fillColor);
};

}  // namespace eng
