#pragma once

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

// Axis-aligned box. Built from centre and full size; stored as centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    constexpr bool operator!=(const Bounds& o) const { return !(*this == o); }

    // Points on the faces count as inside.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the full size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), otherLo = b.min(), otherHi = b.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    // p itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    // 0 inside.
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Slab test. On a hit 'distance' is where the ray enters the box, negative when the ray
    // starts inside it (the box surface is then ahead at the exit, behind at the entry).
    bool IntersectRay(const Ray& ray, float& distance) const {
        const Vector3 lo = min(), hi = max();
        float enter = Mathf::NegativeInfinity;
        float exit = Mathf::Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            const float origin = ray.origin[axis];
            const float direction = ray.direction[axis];
            if (Mathf::Abs(direction) < 1e-12f) {
                if (origin < lo[axis] || origin > hi[axis]) return false;
                continue;
            }
            float t0 = (lo[axis] - origin) / direction;
            float t1 = (hi[axis] - origin) / direction;
            if (t0 > t1) std::swap(t0, t1);
            enter = Mathf::Max(enter, t0);
            exit = Mathf::Min(exit, t1);
            if (enter > exit) return false;
        }
        if (exit < 0.0f) return false;
        distance = enter;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }
};

} // namespace eng
