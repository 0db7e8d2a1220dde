/*
 * Counts the presses held on a button and picks the image's tint and sprite from that count and
 * from interactability. Handlers that change either end in ShowState, so the look follows the
 * state; taps and calls from code both reach onClick through Click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace eng {

Image* Button::Target() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    return targetGraphic.get();
}

void Button::Awake() {
    if (Image* image = Target(); image && !normalSprite) normalSprite = image->sprite;
    ShowState();
}

void Button::OnDisable() {
    pressers_ = 0;
    ShowState();
}

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressers_ = 0;
    ShowState();
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    ++pressers_;
    ShowState();
    onPress.Invoke(e);
}

void Button::OnPointerUp(const PointerEventData& e) {
    // A press refused while not interactable, or dropped by OnDisable or SetInteractable(false),
    // may still get its release; this keeps the count from going negative.
    if (pressers_ == 0) return;
    --pressers_;
    ShowState();
    onRelease.Invoke(e);
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::ShowState() {
    Image* image = Target();
    if (!image) return;
    image->stateTint = !IsInteractable() ? disabledColor : pressed() ? pressedColor : normalColor;
    if (pressedSprite) image->sprite = pressed() ? pressedSprite : normalSprite;
}

}  // namespace eng
