/*
 * Writes the pedal's value straight into the forward half of the shared move axis.
 */
#include "game/player/PedalButton.h"

#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void PedalButton::Press(float forward) {
    if (PlayerInput* input = PlayerInput::instance.get()) input->inputData.axisMove.y = forward;
}

}  // namespace Orvan::Kel::FPS
