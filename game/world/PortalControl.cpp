/*
 * Checks the instance and the index before the lookup, so callers test only the result.
 */
#include "game/world/PortalControl.h"

namespace Orvan::Kel::FPS {

IPortal* PortalControl::Find(size_t index) {
    const PortalControl* control = instance.get();
    return control && index < control->portals.size() ? control->portals[index].get() : nullptr;
}

}  // namespace Orvan::Kel::FPS
