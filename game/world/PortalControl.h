#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/world/IPortal.h"

namespace Orvan::Kel::FPS {

// The scene's portals the gun places: the first from the hip, the second while aiming.
class PortalControl : public eng::Component {
public:
    static inline eng::Ref<PortalControl> instance;

    std::vector<eng::Ref<IPortal>> portals;

    void Awake() override { instance = this; }
    // The portal at `index`, or null when there is none (or it is gone).
    static IPortal* Find(size_t index);
};

}  // namespace Orvan::Kel::FPS
