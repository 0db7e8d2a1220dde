#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class RectTransform;

// A button that feeds the input actions: 1 while any finger holds it, bound as
// "OnScreen/<controlName>".
class OnScreenButton final : public Component, public PointerHandler {
public:
    std::string controlName = "Button";

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    FingerHold hold_;
};

// A drag area that acts as a stick: the finger's offset from the stick's centre (or, floating,
// from where it pressed) over movementRange canvas units gives a vector of length up to 1, fed
// to "OnScreen/<controlName>" and to onValueChanged. The knob follows the finger; a floating
// stick's base jumps to the press and returns on release.
class OnScreenStick final : public Component, public PointerHandler {
public:
    std::string controlName = "Stick";
    float movementRange = 120;
    bool floating = false;
    Ref<RectTransform> stickBase;
    Ref<RectTransform> knob;

    Event<Vector2> onValueChanged;
    Vector2 value() const { return value_; }

    void Start() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

private:
    void SetValue(Vector2 value);
    void Reset();

    Vector2 origin_;
    Vector2 baseRestPosition_;
    Vector2 value_;
};

}  // namespace eng
