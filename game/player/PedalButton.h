#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Orvan::Kel::FPS {

// An on-screen pedal: holds the move axis's forward part at `value` while pressed, so a vehicle
// layout can steer with a stick locked to sideways and drive with the thumb on the other side.
class PedalButton : public eng::Component, public eng::PointerHandler {
public:
    float value = 1;

    void OnPointerDown(const eng::PointerEventData&) override {
        if (hold_.Press()) Press(value);
    }
    void OnPointerUp(const eng::PointerEventData&) override {
        if (hold_.Release()) Press(0);
    }
    void OnDisable() override {
        hold_.Clear();
        Press(0);
    }

private:
    void Press(float forward);

    eng::FingerHold hold_;
};

}  // namespace Orvan::Kel::FPS
