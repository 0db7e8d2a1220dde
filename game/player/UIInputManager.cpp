/*
 * Hides every mapped layout, then activates the requested one; a type with no live layout leaves
 * all hidden.
 */
#include "game/player/UIInputManager.h"

#include "engine/core/GameObject.h"

namespace Orvan::Kel::FPS {

void UIInputManager::GetInput(InteractableName type) {
    for (auto& [name, layout] : inputs)
        if (layout) layout->SetActive(false);
    if (auto it = inputs.find(type); it != inputs.end() && it->second) it->second->SetActive(true);
}

}  // namespace Orvan::Kel::FPS
