#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

struct CullingGroupEvent {
    int index;
    bool isVisible;
    bool wasVisible;
    bool hasBecomeVisible() const { return isVisible && !wasVisible; }
    bool hasBecomeInvisible() const { return !isVisible && wasVisible; }
};

// Tells which of a set of spheres a camera can see, and reports each change. Checked against the
// camera's frustum every frame before drawing, headless too. Spheres start invisible, so the
// first check reports every visible one as having become visible.
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    Ref<Camera> targetCamera;
    std::function<void(const CullingGroupEvent&)> onStateChanged;

    // The spheres are copied; SetBoundingSphere moves one later.
    void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
    void SetBoundingSphere(int index, BoundingSphere sphere);
    int count() const { return static_cast<int>(spheres_.size()); }
    bool IsVisible(int index) const;

    // The render system calls this each frame.
    void Update();

    static const std::vector<CullingGroup*>& all();

private:
    std::vector<BoundingSphere> spheres_;
    std::vector<bool> visible_;
};

} // namespace eng
