/*
 * Turns touches on a button or stick into control values in the current input system's state; with
 * no system running, the control write is skipped. The button writes only when its hold begins or
 * ends. The stick fixes an origin on press, measures drags from it and returns to zero on release
 * or disable.
 */
#include "engine/ui/OnScreenControls.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

void Feed(const std::string& control, Vector2 value) {
    if (InputSystem* input = InputSystem::current()) input->state().SetControl(control, value);
}

}  // namespace

void OnScreenButton::OnPointerDown(const PointerEventData&) {
    if (hold_.Press()) Feed(controlName, {1, 0});
}

void OnScreenButton::OnPointerUp(const PointerEventData&) {
    if (hold_.Release()) Feed(controlName, Vector2::zero);
}

// Layouts shown one at a time share control names: only a held button lets its control go.
void OnScreenButton::OnDisable() {
    if (hold_.Clear()) Feed(controlName, Vector2::zero);
}

void OnScreenStick::Start() {
    if (stickBase) baseRestPosition_ = stickBase->anchoredPosition;
}

void OnScreenStick::OnPointerDown(const PointerEventData& e) {
    // The base moves before its centre is read below, so a floating stick measures from its new
    // place.
    if (floating && stickBase) stickBase->SetScreenPosition(e.position);
    const RectTransform* centre = stickBase ? stickBase.get() : GetComponent<RectTransform>();
    origin_ = centre ? centre->localToScreen().Apply(centre->rect().center()) : e.position;
    OnDrag(e);
}

void OnScreenStick::OnDrag(const PointerEventData& e) {
    // At scale 0.5 a range of 120 is 60 pixels: 30 pixels right gives (0.5, 0), 90 clamps to (1,
    // 0).
    const float range = movementRange * Canvas::scaleFactor();
    const Vector2 offset = Vector2::ClampMagnitude(e.position - origin_, range);
    if (knob) knob->SetScreenPosition(origin_ + offset);
    SetValue(range > 0 ? offset / range : Vector2::zero);
}

void OnScreenStick::OnPointerUp(const PointerEventData&) { Reset(); }
void OnScreenStick::OnDisable() { Reset(); }

void OnScreenStick::Reset() {
    if (stickBase) stickBase->anchoredPosition = baseRestPosition_;
    if (knob) knob->anchoredPosition = Vector2::zero;
    SetValue(Vector2::zero);
}

void OnScreenStick::SetValue(Vector2 v) {
    // Resetting an idle stick writes nothing, so it does not zero a control another layout is
    // using.
    if (v == value_) return;
    value_ = v;
    Feed(controlName, v);
    onValueChanged.Invoke(v);
}

}  // namespace eng
