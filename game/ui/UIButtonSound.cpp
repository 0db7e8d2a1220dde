#include "game/ui/UIButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Orvan::Kel::UI {

void UIButtonSound::Start() {
    auto* button = GetComponent<eng::Button>();
    if (!button) return;
    button->onClick.Add(this, [] {
        if (playClickSFX) playClickSFX();
    });
}

}  // namespace Orvan::Kel::UI
