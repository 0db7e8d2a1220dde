/*
 * Draws one line of text while a player input exists and the device has no touch, naming the mode
 * that TAB would switch to, not the current one.
 */
#include "game/player/InputModeHint.h"

#include "engine/input/Input.h"
#include "engine/ui/GUI.h"
#include "game/player/PlayerInput.h"

namespace Orvan::Kel::FPS {

void InputModeHint::OnGUI() {
    const PlayerInput* input = PlayerInput::instance.get();
    if (!input || eng::Input::touchSupported()) return;
    eng::GUIStyle style;
    style.fontSize = 20;
    style.color = {1, 1, 1, 0.85f};
    eng::GUI::Label({24, 18, 600, 30}, input->isUsingUI ? "TAB: keyboard & mouse" : "TAB: touch controls", style);
}

}  // namespace Orvan::Kel::FPS
