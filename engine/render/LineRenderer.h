#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace eng {

// A strip through a list of points, turned to face each camera. Width and colour run linearly
// from the first point to the last. Without a material it draws unlit in its colours.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    bool useWorldSpace = true; // false: points are in this object's space
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(Color start, Color end) { startColor = start; endColor = end; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Vector3 WorldPoint(std::size_t i) const;

    std::vector<Vector3> positions_;
    std::vector<Vector3> world_;
    Ribbon ribbon_;
};

} // namespace eng
