#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace eng {

// A 2D affine map: p' = (a p.x + c p.y + tx, b p.x + d p.y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        const float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // Screen pixels per local unit (the geometric mean when the axes differ).
    float uniformScale() const { return std::sqrt(std::abs(determinant())); }
    bool axisAligned() const { return b == 0 && c == 0; }
    // False when the map flattens space (a zero scale).
    bool Invert(Affine2D& out) const {
        const float det = determinant();
        if (std::abs(det) < 1e-12f) return false;
        const float inv = 1 / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
};

}  // namespace eng
