#include "game/characters/AnimControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/characters/AnimHash.h"

namespace Orvan::Kel::FPS {

// Absent layers read as 0, the base layer, as the authored controllers always carry them.
void AnimControl::FindLayers() {
    const eng::Animator* own = animator.get();
    if (!own) return;
    auto index = [own](const char* name) { return std::max(own->GetLayerIndex(name), 0); };
    layerHolster = index(AnimNames::LAYER_HOLSTER);
    layerActions = index(AnimNames::LAYER_ACTIONS);
    layerOverlay = index(AnimNames::LAYER_OVERLAY);
}

void AnimControl::Inspect() {
    if (eng::Animator* own = animator.get()) own->CrossFade("Inspect", 0, layerActions);
}

// Callable before the first frame: the overlay layer is then looked up by name.
void AnimControl::OverlayWeight(float weight) {
    eng::Animator* own = animator.get();
    if (!own) return;
    if (layerOverlay == 0) layerOverlay = std::max(own->GetLayerIndex(AnimNames::LAYER_OVERLAY), 0);
    own->SetLayerWeight(layerOverlay, weight);
}

void AnimControl::DebugAnim() const {
    const eng::Animator* own = animator.get();
    if (!own) return;
    std::vector<eng::AnimatorClipInfo> clips;
    for (int layer = 0; layer < own->layerCount(); ++layer) {
        own->GetCurrentAnimatorClipInfo(layer, clips);
        std::string line = "layer: " + std::to_string(layer);
        for (const eng::AnimatorClipInfo& clip : clips) line += " " + std::string(clip.clipName);
        eng::Log::Error(line);
    }
}

}  // namespace Orvan::Kel::FPS
