#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

// Rotation as (x, y, z, w) with the Hamilton product; a * b applies b first, then a.
// Euler angles are degrees applied z, then x, then y (roll, pitch, yaw). Unlike a
// zero-filled struct, a default-constructed Quaternion is the identity, so a field
// left unset is still a valid rotation.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    // Stored as given; callers taking rotations from outside should Normalize.
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    constexpr Quaternion operator*(Quaternion r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y,
                w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x,
                w * r.w - x * r.x - y * r.y - z * r.z};
    }

    // Rotates v (q must be unit length).
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }

    // True when both describe almost the same rotation with the same sign (q and -q differ here).
    constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Identity for a (near) zero quaternion, which has no rotation to keep.
    static Quaternion Normalize(Quaternion q) {
        const float length = Mathf::Sqrt(Dot(q, q));
        if (length < Mathf::Epsilon) return {};
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static constexpr Quaternion Inverse(Quaternion q) {
        const float sqrLength = Dot(q, q);
        if (sqrLength <= 0.0f) return {-q.x, -q.y, -q.z, q.w};
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }

    // Identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis) {
        const Vector3 unit = axis.normalized();
        if (unit == Vector3::zero) return {};
        const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
        const float s = Mathf::Sin(half);
        return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
    }

    // angleDegrees in 0..360; the axis is +x when there is no rotation.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const {
        Quaternion q = normalized();
        if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
        angleDegrees = 2.0f * Mathf::Acos(Mathf::Min(q.w, 1.0f)) * Mathf::Rad2Deg;
        const float s = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
        axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right;
    }

    // Expanded form of AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        const float hx = xDegrees * Mathf::Deg2Rad * 0.5f, hy = yDegrees * Mathf::Deg2Rad * 0.5f,
                    hz = zDegrees * Mathf::Deg2Rad * 0.5f;
        const float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx), sy = Mathf::Sin(hy), cy = Mathf::Cos(hy),
                    sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // Each angle in [0, 360). At a pitch of +-90 degrees roll is folded into yaw (z = 0).
    Vector3 eulerAngles() const;

    // Rotation whose columns are the given orthonormal right, up and forward axes.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    // Forward along 'forward', up as close to 'up' as possible. A zero forward gives the
    // identity; an up parallel to forward falls back to the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    // Shortest rotation taking the direction 'from' onto 'to'; 180 degrees about a
    // perpendicular axis when they are opposite.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Inputs are normalised and the shorter arc is taken.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Normalised linear blend along the shorter arc; cheaper than Slerp, uneven speed.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b) {
        const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        if (dot > 1.0f - 1e-6f) return 0.0f;
        return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
    }

    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        const float angle = Angle(from, to);
        if (angle == 0.0f) return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

inline Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Terms of the rotation matrix R = Ry * Rx * Rz.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float sinPitch = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float cosPitch = Mathf::Sqrt(m02 * m02 + m22 * m22);
    float pitch, yaw, roll;
    if (cosPitch > 3e-4f) {
        pitch = Mathf::Atan2(sinPitch, cosPitch);
        yaw = Mathf::Atan2(m02, m22);
        roll = Mathf::Atan2(m10, m11);
    } else {
        pitch = sinPitch > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        yaw = sinPitch > 0.0f ? Mathf::Atan2(m01, m00) : Mathf::Atan2(-m01, m00);
        roll = 0.0f;
    }
    const auto wrap = [](float radians) {
        float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
        if (degrees < 0.0f) degrees += 360.0f;
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

inline Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float trace = r.x + u.y + f.z;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = Mathf::Sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = Mathf::Sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = Mathf::Sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return {};
    const Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r.normalized();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

inline Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return {};
    const float dot = Vector3::Dot(a, b);
    if (1.0f + dot < 1e-6f) {
        // Turn about the axis perpendicular to 'from' and to its smallest-component world axis.
        const float ax = Mathf::Abs(a.x), ay = Mathf::Abs(a.y), az = Mathf::Abs(a.z);
        const Vector3 other = ax < ay ? (ax < az ? Vector3::right : Vector3::forward)
                                      : (ay < az ? Vector3::up : Vector3::forward);
        const Vector3 axis = Vector3::Cross(a, other).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + dot});
}

inline Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal: sin(theta) would lose all precision, and a normalised lerp is exact enough.
    if (dot > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = Mathf::Acos(dot);
    const float sinTheta = Mathf::Sin(theta);
    const float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float wb = Mathf::Sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

} // namespace eng
