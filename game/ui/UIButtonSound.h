#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Orvan::Kel::UI {

// Plays the click sound when the object's button is clicked. The sound manager installs how the
// click sound is played; until it exists clicks are silent.
class UIButtonSound : public eng::Component {
public:
    static inline std::function<void()> playClickSFX;

    void Start() override;
};

}  // namespace Orvan::Kel::UI
