#pragma once
#include "game/motion/FeelMotion.h"

namespace Orvan::Kel::FPS {

namespace Motions {
struct SwayData;
}

// Lets the held weapon (or the camera) lag behind the look and lean into the movement: the
// pose's sway curves, read at this frame's look delta and move input, give a spring target
// that eases back to rest once the input stops. The animator is optional: standing without.
class SwayMotion : public FeelMotion {
public:
    const Motions::SwayData* swayData = nullptr;

    void Tick() override;
};

}  // namespace Orvan::Kel::FPS
