#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace eng {

// A fading strip behind a moving object. Each frame (after LateUpdate, also headless) it drops
// points older than `time` and, while emitting, adds the object's position once it has moved
// minVertexDistance from the last point. Width and colour run from the newest point (start) to
// the oldest (end).
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor{1, 1, 1, 0};

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const; // 0 is the oldest

    Bounds bounds() const override;
    void PrepareFrame() override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
    std::vector<Vector3> scratch_;
    Ribbon ribbon_;
};

} // namespace eng
