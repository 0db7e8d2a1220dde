#pragma once
#include "game/motion/FeelMotion.h"

namespace Orvan::Kel::FPS {

namespace Motions {
struct FeelState;
}

// Eases the held weapon (or the camera) between the rest offsets of the character's pose
// (standing, crouching, aiming, running), plus the share of the action offset an action
// animation asks for through "Alpha Action Offset".
class OffsetMotion : public FeelMotion {
public:
    const Motions::FeelState* feelState = nullptr;

    void Tick() override;
};

}  // namespace Orvan::Kel::FPS
