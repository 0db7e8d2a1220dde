/*
 * Provides three-float vector arithmetic, comparison, products, interpolation and turning. The
 * plain operators build new values, and the compound ones and Normalize write such a result back
 * into the object. Length-based functions rest on sqrMagnitude and take a square root where a real
 * length is needed. Slerp and RotateTowards split their inputs into unit direction and length,
 * turn the direction through the private TurnTowards and scale it back. Vectors too short to have
 * a direction are handled before a division, so those two fall back to straight-line movement.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace eng {

// Left-handed: x right, y up, z forward. Converting to and from Vector2 is explicit
// (Vector3(v2) takes z = 0, Vector2(v3) drops z) so a 2D value never slips into 3D maths silently.
struct Vector3 {
    // Below this length a vector has no usable direction.
    static constexpr float EPSILON = 1e-5f;

    // Zero defaults matter: Vector3{} is what normalized() and Project hand back when there is no
    // direction.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    explicit constexpr Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    // i must be 0, 1 or 2. Choosing the member by comparison, not by stepping a pointer from x,
    // keeps this usable in constant expressions.
    constexpr float& operator[](int i) { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    // Component by component, so this is neither the dot nor the cross product: (1, 2, 3) * (2, 2,
    // 2) is (2, 4, 6).
    constexpr Vector3 operator*(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3 operator/(Vector3 o) const { return {x / o.x, y / o.y, z / o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Operands come in by value, so v /= v.x divides y and z by the old x, not by the freshly
    // written 1.
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(Vector3 o) { return *this = *this * o; }
    constexpr Vector3& operator/=(Vector3 o) { return *this = *this / o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    // Approximate, so positions that went through a little arithmetic still compare equal.
    constexpr bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector3 o) const { return !(*this == o); }

    // Enough for comparing lengths, and cheaper than magnitude() because it needs no root; compare
    // it with a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Gives the zero vector when the length is at most EPSILON, so callers can test for zero to
    // detect a missing direction.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > EPSILON ? *this / length : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward in this left-handed frame.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // t outside 0 to 1 carries on along the line: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Expects a unit normal, since its length is not divided out. Direction (1, -1, 0) on normal
    // (0, 1, 0) has dot -1, so 2 * normal is added and gives (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is (2, 0, 0) * (6 / 4) = (3, 0, 0).
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < Mathf::Epsilon) return {};
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        const float sqrLength = Dot(planeNormal, planeNormal);
        // Without a usable normal there is no plane to flatten onto, so v comes back unchanged.
        if (sqrLength < Mathf::Epsilon) return v;
        return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
    }

    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 delta = target - current;
        const float sqrDistance = delta.sqrMagnitude();
        // Returning target itself lands on it exactly and avoids dividing by a zero distance. The
        // sign check lets a negative step through to the last line, where it moves away from the
        // target; squaring alone would hide the sign.
        if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + delta / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
    }

    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqrLength = v.sqrMagnitude();
        if (sqrLength <= maxLength * maxLength) return v;
        // Keeps the direction and sets the length: (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0).
        return v / Mathf::Sqrt(sqrLength) * maxLength;
    }

    // Unsigned, in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // One root over the product of both squared lengths gives the same denominator as
        // multiplying two magnitudes.
        const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the ratio of parallel vectors slightly past 1, where the arc cosine is
        // undefined, hence the clamp.
        return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    // Angle in degrees, negative when the turn from 'from' to 'to' goes the other way round 'axis'.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From forward to right about up, the cross product is (0, 1, 0) and the result is 90;
        // from right to forward it is (0, -1, 0) and the result is -90.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }

    // Swings the direction on the great circle and lerps the length; t is clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);

    // Turns current towards target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);

    // The velocity is passed on by reference, so the caller owns that variable and should keep one
    // per smoothed value between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime) {
        return Mathf::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }

private:
    // Unit vector perpendicular to the unit vector v, for turns between opposite directions.
    static Vector3 AnyPerpendicular(Vector3 v) {
        // The helper axis must not be nearly parallel to v, or the cross product would vanish.
        // With |v.x| below 0.9 its length stays above about 0.43; otherwise y is small enough for
        // the y axis to serve.
        const Vector3 axis = Mathf::Abs(v.x) < 0.9f ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 1.0f, 0.0f};
        return Cross(v, axis).normalized();
    }
    // Unit vector a turned by angle radians towards unit vector b.
    static Vector3 TurnTowards(Vector3 a, Vector3 b, float angle);
};

// Allows 2.0f * v; a float on the left rules out a member function.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// The constants are defined out here because Vector3 is still incomplete inside its own body;
// inline lets several source files include them.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 Vector3::TurnTowards(Vector3 a, Vector3 b, float angle) {
    // Removes from b its share along a, leaving the direction of the turn: a = (1, 0, 0) and b =
    // (0.6, 0.8, 0) leave (0, 0.8, 0).
    Vector3 perpendicular = b - a * Dot(a, b);
    // Nothing is left when a and b are parallel. For opposite vectors there are many equally short
    // ways round, so one is picked; for equal ones with angle 0 the sine removes it again.
    if (perpendicular.sqrMagnitude() < 1e-12f) perpendicular = AnyPerpendicular(a);
    else perpendicular = perpendicular.normalized();
    return a * Mathf::Cos(angle) + perpendicular * Mathf::Sin(angle);
}

inline Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A near-zero end has no direction to swing from or to, so the blend is linear.
    if (lengthA <= EPSILON || lengthB <= EPSILON) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = Mathf::Acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Angle and length advance by the same t: (2, 0, 0) to (0, 4, 0) at 0.5 is turned 45 degrees
    // with length 3, about (2.12, 2.12, 0).
    return TurnTowards(dirA, dirB, angle * t) * length;
}

inline Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                      float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude();
    const float lengthTarget = target.magnitude();
    if (lengthCurrent <= EPSILON || lengthTarget <= EPSILON)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirCurrent = current / lengthCurrent;
    const Vector3 dirTarget = target / lengthTarget;
    const float angle = Mathf::Acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    // Length moves by its own limit, independently of the turn, so one can arrive before the
    // other.
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // Taking the target direction directly prevents turning past it.
    if (angle <= maxRadiansDelta) return dirTarget * length;
    return TurnTowards(dirCurrent, dirTarget, maxRadiansDelta) * length;
}

} // namespace eng
