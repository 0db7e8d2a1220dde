#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEvents.h"

namespace Orvan::Kel::UI {

// Held down, turns what the gravity gun carries by `rotateSpeed` every frame, after the view
// has moved for that frame.
class UIRotateButton : public eng::Component, public eng::PointerHandler {
public:
    eng::Vector3 rotateSpeed{0, 3, 0};  // Euler degrees per frame, in the carry point's space
    bool isPressing = false;

    void OnSelected() { isPressing = true; }
    void OnDeselected() { isPressing = false; }
    void OnPointerDown(const eng::PointerEventData&) override {
        if (hold_.Press()) OnSelected();
    }
    void OnPointerUp(const eng::PointerEventData&) override {
        if (hold_.Release()) OnDeselected();
    }
    void OnDisable() override {
        hold_.Clear();
        OnDeselected();
    }
    void LateUpdate() override;

private:
    eng::FingerHold hold_;
};

}  // namespace Orvan::Kel::UI
