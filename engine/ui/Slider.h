#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

// A horizontal value picker: pressing or dragging anywhere on it sets the value from the
// pointer's place along its rectangle. The fill rectangle's right anchor and the handle's
// anchors follow the value.
class Slider final : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    Event<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamped (and rounded with wholeNumbers); notifies only when the value changes.
    void SetValue(float value, bool notify = true);

    void Start() override { ShowValue(); }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    void SetFromPointer(Vector2 screenPoint);
    void ShowValue();

    float value_ = 0;
};

}  // namespace eng
