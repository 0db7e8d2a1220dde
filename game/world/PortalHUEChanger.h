#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Renderer;
}

namespace Orvan::Kel::Portal {

// An authoring aid: the builder of a portal calls Apply to write one hue into every material of
// its parts; at play time it does nothing.
class PortalHUEChanger : public eng::Component {
public:
    std::vector<eng::Ref<eng::Renderer>> targets;
    std::string hueParamName = "_Hue";
    float value = 0;  // 0..1 round the colour wheel

    void Apply();
};

}  // namespace Orvan::Kel::Portal
