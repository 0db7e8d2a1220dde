#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// 2D rectangle from its minimum corner. Containment includes the min edges and excludes
// the max edges, so rectangles that tile a screen never both claim a pixel.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Move one edge and keep the opposite one in place.
    constexpr void SetXMin(float v) { const float oldMax = x + width; x = v; width = oldMax - v; }
    constexpr void SetYMin(float v) { const float oldMax = y + height; y = v; height = oldMax - v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

    constexpr bool operator==(const Rect&) const = default;

    // A negative width or height contains nothing unless allowInverse flips it first.
    constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
        const Rect r = allowInverse ? Positive() : *this;
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    constexpr bool Contains(Vector3 p, bool allowInverse = false) const {
        return Contains(Vector2{p.x, p.y}, allowInverse);
    }
    // Shared edges do not overlap.
    constexpr bool Overlaps(const Rect& o, bool allowInverse = false) const {
        const Rect a = allowInverse ? Positive() : *this;
        const Rect b = allowInverse ? o.Positive() : o;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
    }
    // Same area with non-negative width and height.
    constexpr Rect Positive() const {
        return MinMaxRect(Mathf::Min(x, x + width), Mathf::Min(y, y + height), Mathf::Max(x, x + width),
                          Mathf::Max(y, y + height));
    }

    // 0..1 coordinates inside the rectangle to a point, and back (clamped).
    constexpr Vector2 NormalizedToPoint(Vector2 normalized) const {
        return {Mathf::Lerp(x, x + width, normalized.x), Mathf::Lerp(y, y + height, normalized.y)};
    }
    constexpr Vector2 PointToNormalized(Vector2 point) const {
        return {Mathf::InverseLerp(x, x + width, point.x), Mathf::InverseLerp(y, y + height, point.y)};
    }
};

} // namespace eng
