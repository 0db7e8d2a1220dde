/*
 * Writes one float property into the materials of each target that still exists; after changing
 * the value, Apply must run again.
 */
#include "game/world/PortalHUEChanger.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Orvan::Kel::Portal {

void PortalHUEChanger::Apply() {
    for (const eng::Ref<eng::Renderer>& target : targets)
        if (eng::Renderer* renderer = target.get())
            for (const auto& material : renderer->materials()) material->SetFloat(hueParamName, value);
}

}  // namespace Orvan::Kel::Portal
