#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Orvan::Kel::FPS {

// The floating move stick: its base jumps to the finger, and any displacement gives a unit
// direction (no dead zone, no analogue magnitude). It lets go when its own finger lifts.
class JoyStick : public eng::Component, public eng::PointerHandler {
public:
    static constexpr float KNOB_TRAVEL = 100;  // canvas units the knob sits from the centre

    eng::Ref<eng::RectTransform> rootRect;  // where the base rests
    eng::Ref<eng::RectTransform> joyRect;   // the base
    eng::Ref<eng::RectTransform> centerPointTrans;  // the knob
    bool lockVertical = false;  // drive x only; y stays whatever the input record holds
    bool isClick = false;
    int fingerID = 0;
    eng::Vector2 dir;
    eng::Event<eng::Vector2> onAction;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;

    void CancelMove();

private:
    float CurrentMoveY() const;
    void Emit();
};

}  // namespace Orvan::Kel::FPS
