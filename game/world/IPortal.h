#pragma once
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace Orvan::Kel::FPS {

// The face of a placeable portal, as the portal gun sees it.
class IPortal : public eng::Component {
public:
    virtual void OpenPortal() = 0;
    virtual void ClosePortal() = 0;
    // Puts the portal on the surface the hit found.
    virtual void MovePortal(const eng::RaycastHit& hit) = 0;
};

}  // namespace Orvan::Kel::FPS
