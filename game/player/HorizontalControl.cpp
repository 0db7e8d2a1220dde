/*
 * Turns a pair of held buttons into steady horizontal movement input. A press makes its button the
 * control's current one, Update then raises onAction every frame, and the listener added in Start
 * passes the direction on to PlayerInput. The y sent is the one PlayerInput already holds, so it
 * goes back unchanged.
 */
#include "game/player/HorizontalControl.h"

#include "engine/ui/Graphic.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

namespace {
float CurrentMoveY() {
    const PlayerInput* input = PlayerInput::instance.get();
    return input ? input->inputData.axisMove.y : 0;
}
// How much a held button darkens: the press shows under the thumb.
constexpr float HELD_TINT = 0.65f;
}  // namespace

void HorizontalControl::Start() {
    onAction.Add(this, [](eng::Vector2 move) {
        if (PlayerInput* input = PlayerInput::instance.get()) input->InputMove(move);
    });
}

void HorizontalControl::Update() {
    if (!current) return;
    dir = {static_cast<float>(current->dir), CurrentMoveY()};
    onAction.Invoke(dir);
}

void HorizontalControl::OnSelect(HorizontalInputButton& button) {
    // The earlier button loses its tint here, because its own later release is ignored by
    // OnDeselect.
    if (HorizontalInputButton* held = current.get(); held && held != &button) held->Deactive();
    current = &button;
    button.Active();
}

// The release of a button that is no longer the held one changes nothing.
void HorizontalControl::OnDeselect(HorizontalInputButton& button) {
    if (current.get() != &button) return;
    button.Deactive();
    dir = {0, CurrentMoveY()};
    // Update sends nothing once current is empty, so this last event is what brings x back to
    // zero.
    onAction.Invoke(dir);
    current.reset();
}

void HorizontalInputButton::OnSelected() {
    if (!control) return;
    control->SetDir({static_cast<float>(dir), 0});
    control->OnSelect(*this);
}

void HorizontalInputButton::OnDeselect() {
    if (control) control->OnDeselect(*this);
}

void HorizontalInputButton::Active() {
    if (auto* graphic = GetComponent<eng::Graphic>()) graphic->stateTint = {HELD_TINT, HELD_TINT, HELD_TINT, 1};
}

void HorizontalInputButton::Deactive() {
    if (auto* graphic = GetComponent<eng::Graphic>()) graphic->stateTint = eng::Color::white;
}

}  // namespace Orvan::Kel::FPS
