#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace Orvan::Kel::FPS {

// The drag area that turns the view: each drag emits the pointer's movement since the last
// event, times `sensitivity`; a release emits zero so the view stops at once. Another widget
// can route its own press and drags here, so a drag that starts on it turns the view too.
class LookPanel : public eng::Component, public eng::PointerHandler {
public:
    float sensitivity = 1;
    bool isClick = false;
    eng::Vector2 prevPoint;
    eng::Vector2 current;
    eng::Event<eng::Vector2> onAction;

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnPointerUp(const eng::PointerEventData& e) override;

    void SetPrevPoint(const eng::PointerEventData& e);
    void GetEvenData(const eng::PointerEventData& e);

private:
    void Release();

    int finger_ = 0;
};

}  // namespace Orvan::Kel::FPS
