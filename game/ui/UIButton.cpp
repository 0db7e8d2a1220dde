/*
 * Routes the engine button's click to the virtual OnSelected and swaps background sprites for the
 * selected look. Active and Deactive change only the sprite; Show and Hide switch the object
 * itself.
 */
#include "game/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvan::Kel::UI {

void UIButton::Awake() {
    if (auto* button = GetComponent<eng::Button>()) button->onClick.Add(this, [this] { OnSelected(); });
}

void UIButton::Active() {
    if (eng::Image* image = bg.get()) image->sprite = activeSprite;
}

void UIButton::Deactive() {
    if (eng::Image* image = bg.get()) image->sprite = normalSprite;
}

void UIButton::Show() { gameObject().SetActive(true); }

void UIButton::Hide() { gameObject().SetActive(false); }

}  // namespace Orvan::Kel::UI
