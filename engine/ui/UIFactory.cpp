/*
 * Assembles ready-to-use UI objects from code. Nearly everything starts in CreateRect, which makes
 * the object and places it; the other functions add graphics and behaviour on top. Buttons and
 * sliders are built from several such pieces, with the control component on the outermost object.
 * The returned references point at components held by their game objects.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

GameObject& UIFactory::CreateCanvas(std::string name, int sortingOrder) {
    GameObject& object = GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

RectTransform& UIFactory::CreateRect(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    RectTransform& rt = object.AddComponent<RectTransform>();
    // Sharing one point for anchors and pivot makes position an offset between matching corners:
    // anchor (1, 0) with position (-60, 40) puts the bottom-right corner 60 left of and 40 above
    // the parent's.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    rt.anchoredPosition = position;
    // With both anchors on one point, sizeDelta is the plain size; once they are spread apart it
    // is added to the anchored span.
    rt.sizeDelta = size;
    return rt;
}

RectTransform& UIFactory::CreateStretched(std::string name, Transform& parent, float inset) {
    RectTransform& rt = CreateRect(std::move(name), parent, {0.5f, 0.5f}, {}, {});
    rt.Stretch(inset);
    return rt;
}

Image& UIFactory::CreateImage(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                        std::string_view sprite) {
    RectTransform& rt = CreateRect(std::move(name), parent, anchor, position, size);
    Image& image = rt.gameObject().AddComponent<Image>();
    image.color = color;
    if (!sprite.empty()) {
        image.SetSprite(sprite);
        // A sprite with a border is sliced so its corners keep their shape at any size. An unknown
        // name may leave no sprite, hence the null test.
        if (image.sprite && image.sprite->border() != Vector4::zero) image.type = ImageType::Sliced;
    }
    return image;
}

Text& UIFactory::CreateText(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, std::string text,
                      float fontSize, TextAnchor alignment, Color color) {
    RectTransform& rt = CreateRect(std::move(name), parent, anchor, position, size);
    Text& label = rt.gameObject().AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

Button& UIFactory::CreateButton(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                          std::string label, Color color) {
    // The given name goes to the background object, which also holds the Button, so a lookup by
    // name finds the whole control.
    Image& background = CreateImage(std::move(name), parent, anchor, position, size, color, "RoundedRect");
    Button& button = background.gameObject().AddComponent<Button>();
    button.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    button.disabledColor = {1, 1, 1, 0.45f};
    if (!label.empty()) {
        // The font follows the button's height: 120 high gives 50.4. Text takes no touches by
        // default, so presses on the label reach the background.
        Text& text = CreateText("Label", background.transform(), {0.5f, 0.5f}, {}, size, std::move(label), size.y * 0.42f);
        text.bold = true;
    }
    return button;
}

Slider& UIFactory::CreateSlider(std::string name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                          Color fillColor) {
    RectTransform& root = CreateRect(std::move(name), parent, anchor, position, size);
    Image& hitArea = root.gameObject().AddComponent<Image>();
    hitArea.color = Color::clear;  // the whole height takes touches, the track is thinner
    const float trackHeight = size.y * 0.3f;
    // The zero width is relative to the anchors set next, which span the parent, so the track is
    // as wide as the slider.
    Image& track = CreateImage("Track", root.transform(), {0.5f, 0.5f}, {}, {0, trackHeight}, {1, 1, 1, 0.18f}, "Pill");
    track.rectTransform()->anchorMin = {0, 0.5f};
    track.rectTransform()->anchorMax = {1, 0.5f};
    // Track, fill and handle take no touches, leaving the root's clear image, on the Slider's own
    // object, to receive them.
    track.raycastTarget = false;
    Image& fill = CreateImage("Fill", track.transform(), {0, 0}, {}, {}, fillColor, "Pill");
    fill.raycastTarget = false;
    // Narrower than the slider by one handle width: at 400 by 60 the handle's centre travels from
    // 30 to 370, so its edges stay inside.
    RectTransform& handleArea = CreateRect("HandleArea", root.transform(), {0.5f, 0.5f}, {}, {-size.y, 0});
    handleArea.SetAnchors({0, 0}, {1, 1});
    // The zero height becomes the full height when ShowValue spreads the handle's vertical
    // anchors, making it as tall as it is wide.
    Image& handle = CreateImage("Handle", handleArea.transform(), {0.5f, 0.5f}, {}, {size.y, 0}, Color::white, "Circle");
    handle.raycastTarget = false;
    Slider& slider = root.gameObject().AddComponent<Slider>();
    // From here on the slider's ShowValue drives the anchors of both rectangles, overriding those
    // given at creation.
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    return slider;
}

}  // namespace eng
