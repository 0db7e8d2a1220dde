#include "game/player/InputLayout.h"

#include "engine/input/InputSystem.h"

namespace Orvan::Kel::FPS {

bool InputLayout::Apply(std::string& error) const {
    eng::InputSystem* input = eng::InputSystem::current();
    if (!input) return true;  // nothing to bind, as in a test without input
    return input->actions().LoadFromJson("{\"actions\":" + actions.text + "}", error, "input layout " + assetName());
}

}  // namespace Orvan::Kel::FPS
