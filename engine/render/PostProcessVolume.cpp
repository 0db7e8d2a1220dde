/*
 * Lists a volume in the shared registry while it is enabled, so active() can return the one
 * enabled earliest, or null when there is none.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/Registry.h"

namespace eng {

PostProcessVolume::~PostProcessVolume() { Registry<PostProcessVolume>::Remove(this); }
void PostProcessVolume::OnEnable() { Registry<PostProcessVolume>::Add(this); }
void PostProcessVolume::OnDisable() { Registry<PostProcessVolume>::Remove(this); }

PostProcessVolume* PostProcessVolume::active() {
    const auto& volumes = Registry<PostProcessVolume>::items();
    return volumes.empty() ? nullptr : volumes.front();
}

} // namespace eng
