/*
 * Tests each sphere against the target camera's frustum and calls back only for those whose
 * visibility flipped since the last Update. Spheres and flags are parallel arrays sharing one
 * index.
 */
#include "engine/render/CullingGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Registry.h"

namespace eng {

CullingGroup::CullingGroup() { Registry<CullingGroup>::Add(this); }
CullingGroup::~CullingGroup() { Registry<CullingGroup>::Remove(this); }
const std::vector<CullingGroup*>& CullingGroup::all() { return Registry<CullingGroup>::items(); }

void CullingGroup::SetBoundingSpheres(std::span<const BoundingSphere> spheres) {
    spheres_.assign(spheres.begin(), spheres.end());
    // Flags of surviving indices are kept, so a replaced sphere is compared with its predecessor's
    // state; growing from 3 to 5 adds two invisible ones.
    visible_.resize(spheres_.size(), false);
}

void CullingGroup::SetBoundingSphere(int index, BoundingSphere sphere) {
    if (index >= 0 && index < count()) spheres_[static_cast<std::size_t>(index)] = sphere;
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < count() && visible_[static_cast<std::size_t>(index)];
}

void CullingGroup::Update() {
    const Camera* camera = targetCamera.get();
    for (std::size_t i = 0; i < spheres_.size(); ++i) {
        // Without a camera everything counts as invisible, so spheres seen before report going out
        // of view.
        const bool now = camera && camera->IsSphereVisible(spheres_[i].position, spheres_[i].radius);
        const bool before = visible_[i];
        if (now == before) continue;
        visible_[i] = now;
        // The callback may change the group; look nothing up after it.
        if (onStateChanged) onStateChanged({static_cast<int>(i), now, before});
    }
}

} // namespace eng
