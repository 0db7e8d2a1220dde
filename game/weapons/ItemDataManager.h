#pragma once
#include "engine/core/Component.h"

namespace Orvan::Kel::FPS {

class ItemOffsetData;
namespace Motions {
class FeelPreset;
}

// A weapon's own hold: where it sits in each pose, and the feel its sway and pose springs have
// while it is in hand. Shared records, not owned; without a feel the rig's own is used.
class ItemDataManager : public eng::Component {
public:
    const ItemOffsetData* itemOffsetData = nullptr;
    const Motions::FeelPreset* feelPreset = nullptr;
};

}  // namespace Orvan::Kel::FPS
