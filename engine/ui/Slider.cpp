/*
 * Turns pointer positions into a value and the value into anchors. Press and drag both go through
 * SetFromPointer to SetValue, which stores, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0 rather than a division by zero or a negative width.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
    v = Mathf::Clamp(v, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding: with whole numbers, dragging from 2.1 to 2.4 stays at
    // 2 and raises no event.
    const bool changed = v != value_;
    value_ = v;
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !rt->ScreenToLocal(screenPoint, local)) return;
    const Rect r = rt->rect();
    // A touch 50 units into a 200 wide slider gives 0.25, which is 2.5 on a 0 to 10 range.
    const float t = r.width > 0 ? Mathf::Clamp01((local.x - r.xMin()) / r.width) : 0.0f;
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, t));
}

void Slider::ShowValue() {
    const float t = Mathf::Clamp01(normalizedValue());
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {t, 1};
        fill->anchoredPosition = Vector2::zero;
        fill->sizeDelta = Vector2::zero;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, 0};
        handle->anchorMax = {t, 1};
        handle->anchoredPosition = Vector2::zero;
        handle->sizeDelta.y = 0;
    }
}

}  // namespace eng
