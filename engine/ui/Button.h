#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Image;
class Sprite;

// A pressable widget. Press and release fire for every finger; click fires when a finger lifts
// over the button it pressed. It shows the pressed sprite (and tint) while any finger holds it.
// The state colours tint the image's own colour (Graphic::stateTint).
class Button final : public Selectable {
public:
    Ref<Image> targetGraphic;               // found on the same object when left empty
    std::shared_ptr<Sprite> normalSprite;   // taken from the image at Awake when left empty
    std::shared_ptr<Sprite> pressedSprite;  // the "selected" look while held
    Color normalColor = Color::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;
    Event<const PointerEventData&> onPress, onRelease;

    bool pressed() const { return pressers_ > 0; }
    void SetInteractable(bool value);
    // Clicks in code, as a tap would (nothing when not interactable).
    void Click();

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowState();
    Image* Target();

    int pressers_ = 0;
};

}  // namespace eng
