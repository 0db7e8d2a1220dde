#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace Orvan::Kel::FPS {

class HorizontalInputButton;

// A left/right pair for the vehicle layouts: the held button drives the move axis's x every
// frame; y is left to whatever else writes it. Pressing the other button switches at once.
class HorizontalControl : public eng::Component, public eng::PointerHandler {
public:
    eng::Ref<HorizontalInputButton> current;
    bool isClick = false;
    eng::Event<eng::Vector2> onAction;
    eng::Vector2 dir;

    eng::Vector2 Dir() const { return dir; }
    void SetDir(eng::Vector2 value) { dir = value; }

    void Start() override;
    void Update() override;
    void OnPointerDown(const eng::PointerEventData&) override { isClick = true; }

    void OnSelect(HorizontalInputButton& button);
    void OnDeselect(HorizontalInputButton& button);
};

// One side of a HorizontalControl: -1 left, +1 right. Highlighted while it is the held one.
class HorizontalInputButton : public eng::Component, public eng::PointerHandler {
public:
    eng::Ref<HorizontalControl> control;
    int dir = 1;

    void SetUp(HorizontalControl& hc) { control = &hc; }
    void OnSelected();
    void OnDeselect();
    void Active();
    void Deactive();

    void OnPointerDown(const eng::PointerEventData&) override { OnSelected(); }
    void OnPointerUp(const eng::PointerEventData&) override { OnDeselect(); }
    // Hidden while held, it lets go: no release would reach it otherwise.
    void OnDisable() override { OnDeselect(); }
};

}  // namespace Orvan::Kel::FPS
