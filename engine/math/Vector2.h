/*
 * Two-float vector with arithmetic, length, angle and movement helpers. Equality and normalized
 * share a tolerance: vectors less than 1e-5 apart compare equal, and one no longer than that
 * normalises to zero. Most helpers return a new value; SmoothDamp also takes a caller's variable
 * by reference.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"

namespace eng {

struct Vector2 {
    // Below this length a vector has no usable direction.
    static constexpr float EPSILON = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    constexpr float& operator[](int i) { assert(i >= 0 && i < 2); return i == 0 ? x : y; }
    constexpr float operator[](int i) const { assert(i >= 0 && i < 2); return i == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    // Between two vectors, * and / act per component; the scalar product is Dot.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(Vector2 o) { return *this = *this * o; }
    constexpr Vector2& operator/=(Vector2 o) { return *this = *this / o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }

    // Approximate, so values that went through a little arithmetic still compare equal.
    constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float length = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). Callers can test for the zero result to detect
        // a missing direction.
        return length > EPSILON ? *this / length : Vector2{};
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // t outside 0..1 extrapolates past a or b; Lerp clamps it first.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must be unit length. Direction (1, -1) on normal (0, 1) has a dot product of -1, so 2
    // * normal is added and the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }

    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 delta = target - current;
        const float sqrDistance = delta.sqrMagnitude();
        // Snapping to the target prevents overshoot, and the zero test avoids dividing by zero
        // below. A negative step moves away from the target; squaring would hide its sign, hence
        // the separate check.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) to (3, 4) with a step of 2.5, the unit direction (0.6, 0.8) gives (1.5, 2).
        return current + delta / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
    }

    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqrLength = v.sqrMagnitude();
        // Compares squares, so short vectors need no square root and a zero vector returns before
        // the division. (6, 8) limited to 5 becomes (3, 4).
        if (sqrLength <= maxLength * maxLength) return v;
        return v / Mathf::Sqrt(sqrLength) * maxLength;
    }

    // Unsigned, in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero vector has no angle to measure, so the answer is 0.
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine slightly past 1, where an arc cosine is undefined; the
        // clamp prevents that.
        return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    // Positive when turning counter-clockwise from 'from' to 'to'.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives 1, so +90. For parallel
        // or opposite vectors it is 0 and the sign rests on Mathf::Sign(0).
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }

    // Keep one velocity variable per damped value and pass the same one on each call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime) {
        return Mathf::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

// A free function, since a member operator cannot have the float on its left.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

} // namespace eng
