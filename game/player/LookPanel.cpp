#include "game/player/LookPanel.h"

#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void LookPanel::Start() {
    onAction.Add(this, [](eng::Vector2 look) {
        if (PlayerInput* input = PlayerInput::instance.get()) input->InputLook(look);
    });
}

// The panel follows the finger that pressed it: a second one landing on it neither turns the
// view from the first one's point nor lets it go.
void LookPanel::OnPointerDown(const eng::PointerEventData& e) {
    if (isClick) return;
    isClick = true;
    finger_ = e.pointerId;
    prevPoint = e.position;
}

void LookPanel::OnDrag(const eng::PointerEventData& e) {
    if (!isClick || e.pointerId != finger_) return;
    onAction.Invoke((e.position - prevPoint) * sensitivity);
    prevPoint = e.position;
}

void LookPanel::OnPointerUp(const eng::PointerEventData& e) {
    if (isClick && e.pointerId == finger_) Release();
}

// Hidden while a finger drags it, it lets go: no release would reach it otherwise.
void LookPanel::OnDisable() {
    if (isClick) Release();
}

void LookPanel::Release() {
    isClick = false;
    onAction.Invoke(eng::Vector2::zero);
}

// Must come before the first GetEvenData of a routed drag, or that delta would span the jump from
// the previous drag's last point.
void LookPanel::SetPrevPoint(const eng::PointerEventData& e) {
    if (!isClick) prevPoint = e.position;
}

void LookPanel::GetEvenData(const eng::PointerEventData& e) {
    if (isClick) return;
    current = e.position;
    onAction.Invoke((current - prevPoint) * sensitivity);
    prevPoint = current;
}

}  // namespace Orvan::Kel::FPS
