#pragma once
#include "engine/core/Component.h"
#include "game/motion/FeelPreset.h"

namespace Orvan::Kel::FPS::Motions {

// Holds the rig's feel preset, shared by its offset and sway motions.
class FeelManager : public eng::Component {
public:
    const FeelPreset* preset = nullptr;  // shared record, not owned
};

}  // namespace Orvan::Kel::FPS::Motions
