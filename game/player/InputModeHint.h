#pragma once
#include "engine/core/Component.h"

namespace Orvan::Kel::FPS {

// On the desktop, names the key that swaps between touch controls and keyboard and mouse, in
// both modes: over everything, so it stays when the on-screen layer hides.
class InputModeHint : public eng::Component {
public:
    void OnGUI() override;
};

}  // namespace Orvan::Kel::FPS
