/*
 * Provides four-float vector arithmetic with the same rules as Vector3, with w counted in like the
 * other three components. Lengths, dot products and comparisons therefore include w, which matters
 * when a homogeneous point is passed in. Operators return new values, and the compound forms and
 * Normalize store them back. Conversions to the smaller vectors copy the leading components and do
 * not divide by w.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

// Homogeneous points and packed shader parameters. Built from a Vector3 plus w explicitly;
// Vector3(v4) drops w.
struct Vector4 {
    // Length at or below which normalized() gives up and returns zero.
    static constexpr float EPSILON = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // w defaults to 0, which in homogeneous coordinates means a direction that translation leaves
    // alone; pass 1 for a point.
    explicit constexpr Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero, one;

    // i must be 0 to 3, in the order x, y, z, w.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(Vector4 o) const { return {x * o.x, y * o.y, z * o.z, w * o.w}; }
    constexpr Vector4 operator/(Vector4 o) const { return {x / o.x, y / o.y, z / o.z, w / o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Built on the binary operators, with operands taken by value, so v /= v.w still divides by
    // the old w throughout.
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(Vector4 o) { return *this = *this * o; }
    constexpr Vector4& operator/=(Vector4 o) { return *this = *this / o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    // Equal means the difference is shorter than 1e-5, the root of 1e-10. Such equality does not
    // chain: a == b and b == c do not guarantee a == c.
    constexpr bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector4 o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        const float length = magnitude();
        return length > EPSILON ? *this / length : Vector4{};
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return a * b; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Not limited to 0 to 1; Lerp clamps t first and then comes here.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 delta = target - current;
        const float sqrDistance = delta.sqrMagnitude();
        // Arrives exactly when the step covers the distance, and also avoids a zero divisor. A
        // negative step skips this and moves away.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + delta / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
    }
    // onNormal may have any length, as its square is divided out; one with hardly any length gives
    // the zero vector.
    static constexpr Vector4 Project(Vector4 v, Vector4 onNormal) {
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) return {};
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

// Defined after the struct because its type has to be complete first.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace eng
