#include "game/player/JoyStick.h"

#include "engine/input/Input.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void JoyStick::Start() {
    onAction.Add(this, [](eng::Vector2 move) {
        if (PlayerInput* input = PlayerInput::instance.get()) input->InputMove(move);
    });
}

float JoyStick::CurrentMoveY() const {
    const PlayerInput* input = PlayerInput::instance.get();
    return input ? input->inputData.axisMove.y : 0;
}

// The knob shows where this stick pushes: a stick locked to sideways leaves the forward part to
// the pedals, so it stays centred on release whatever they hold.
void JoyStick::Emit() {
    if (centerPointTrans) centerPointTrans->anchoredPosition = eng::Vector2{dir.x, lockVertical ? 0 : dir.y} * KNOB_TRAVEL;
    onAction.Invoke(dir);
}

// The finger is the one that pressed: with two fingers down in one frame, the newest touch in
// the list need not be this one.
void JoyStick::OnPointerDown(const eng::PointerEventData& e) {
    if (isClick) return;
    isClick = true;
    if (joyRect) joyRect->SetScreenPosition(e.position);
    fingerID = e.pointerId;
}

// From where its finger pressed, not from the base it moved there: a point taken through the
// layout's transform and back is a little off, and a finger held still would walk. Another
// finger that lands on the stick's area steers nothing.
void JoyStick::OnDrag(const eng::PointerEventData& e) {
    if (!isClick || e.pointerId != fingerID) return;
    const eng::Vector2 offset = e.position - e.pressPosition;
    dir = offset.magnitude() > 0.00001f ? offset.normalized() : eng::Vector2::zero;
    if (lockVertical) dir.y = CurrentMoveY();
    Emit();
}

// A cancelled touch lets go as an ended one does: nothing else would ever release the stick.
void JoyStick::Update() {
    if (!isClick) return;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        if (touch.fingerId != fingerID) continue;
        if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) CancelMove();
        break;
    }
}

// Hidden while held (a vehicle's controls, the end screen), it must not keep driving.
void JoyStick::OnDisable() {
    if (isClick) CancelMove();
}

void JoyStick::CancelMove() {
    isClick = false;
    if (joyRect && rootRect) joyRect->SetScreenPosition(rootRect->screenPosition());
    dir = {0, lockVertical ? CurrentMoveY() : 0};
    Emit();
}

}  // namespace Orvan::Kel::FPS
