#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Orvan::Kel::FPS {

// A doorway to another map: the player walking in is taken there behind a fading loading screen.
// The lasting loading overlay runs the fade and the load, so the fade out is not cut short when
// this portal's scene goes.
class PortalTeleport : public eng::Component {
public:
    std::string displayName;  // shown while the other map loads
    std::string sceneToLoad;
    float fadeDuration = 1;

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace Orvan::Kel::FPS
