/*
 * Adds a click listener that plays the shared sound.
 */
#include "game/ui/UIButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"

namespace Orvan::Kel::UI {

void UIButtonSound::Start() {
    auto* button = GetComponent<eng::Button>();
    if (!button) return;
    button->onClick.Add(this, [] {
        // The manager is looked up at each click, so it may appear after Start.
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayClickSFX();
    });
}

}  // namespace Orvan::Kel::UI
