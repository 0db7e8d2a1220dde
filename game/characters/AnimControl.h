#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::FPS {

// Feeds a character's animator: the base finds the layers every character controller shares;
// the player's arms and the bots derive their own per-frame writes.
class AnimControl : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;
    int layerHolster = 0;
    int layerActions = 0;
    int layerOverlay = 0;

    void Start() override { FindLayers(); }
    void FindLayers();

    virtual void UpdateAnimator() {}
    virtual void Reload(std::string_view reloadState) { (void)reloadState; }
    void Inspect();
    void OverlayWeight(float weight);
    // One error line per layer naming the clips it plays, for chasing a stuck animation.
    void DebugAnim() const;
};

}  // namespace Orvan::Kel::FPS
