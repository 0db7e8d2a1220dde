/*
 * Turns pointer positions into look deltas and passes them through `onAction` to the player input.
 * A press here and a drag routed from another widget share `prevPoint`, so the routed calls do
 * nothing while the panel itself is held.
 */
#include "game/player/LookPanel.h"

#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void LookPanel::Start() {
    onAction.Add(this, [](eng::Vector2 look) {
        if (PlayerInput* input = PlayerInput::instance.get()) input->InputLook(look);
    });
}

void LookPanel::OnPointerDown(const eng::PointerEventData& e) {
    if (isClick) return;
    isClick = true;
    prevPoint = e.position;
}

void LookPanel::OnDrag(const eng::PointerEventData& e) {
    if (!isClick) return;
    onAction.Invoke((e.position - prevPoint) * sensitivity);
    prevPoint = e.position;
}

void LookPanel::OnPointerUp(const eng::PointerEventData&) {
    if (isClick) Release();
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
