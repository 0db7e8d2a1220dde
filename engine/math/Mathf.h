/*
 * Scalar maths for game code: thin wrappers over the standard library, clamping, interpolation,
 * angle wrapping and spring smoothing. The functions keep no state; the smoothing ones read and
 * update a velocity owned by the caller, who passes the same variable on each step. The
 * trigonometric wrappers take or return radians, while the angle helpers work in degrees and get
 * their wrapping from Repeat.
 */
#pragma once

#include <cmath>
#include <limits>

// Scalar helpers with the semantics the game's tuning numbers were written against.
namespace eng::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), not machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
constexpr int Abs(int v) { return v < 0 ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

// Expects lo <= hi. NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
inline float Tan(float r) { return std::tan(r); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log(float v, float base) { return std::log(v) / std::log(base); }
inline float Log10(float v) { return std::log10(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), which the tuned values expect.
inline float Round(float v) { return std::nearbyint(v); }
// Floors before the cast, which alone would truncate towards zero: -0.5 gives -1, not 0. The
// result must fit in an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match but 0 and
    // 0.0000001 do not. The Epsilon term keeps it above zero, so that 0 equals 0 under the strict
    // comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

constexpr float InverseLerp(float a, float b, float value) {
    // Also works with a above b: from 10 to 0, the value 2.5 gives 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps t into [0, length].
inline float Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp absorbs
    // rounding error, and length itself can be returned. A zero length would divide by zero.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

inline float PingPong(float t, float length) {
    // One full cycle is there and back, twice the length. With length 3, t = 4 gives 3 - 1 = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest signed difference in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference of -340 wraps to 20; from 10 to 350 it is 340, which
    // becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

constexpr float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it. A negative maxDelta
    // moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given. Otherwise the result continues from current
    // without wrapping, so it can leave 0..360.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic is flat at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring (polynomial approximation of exp). A non-positive
// deltaTime (paused game) leaves value and velocity untouched instead of
// producing a NaN velocity.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // The speed limit works by pulling the target closer: at maxSpeed 10 and smoothTime 0.5 the
    // spring sees a distance of at most 5.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has passed the real target from either side, as when moving from 0 to
    // 10 yields 10.2. It then snaps to the target and drops the velocity, so the spring does not
    // swing back.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

// SmoothDamp's spring for a vector type V, with the speed limit on the vector's length.
template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    // Limits the length rather than each component, so the direction to the target is kept.
    const V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from current, the
    // vector form of the overshoot test.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V{};
    }
    return output;
}

inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Replaces the target with its nearest equivalent angle, so 350 to 10 is smoothed towards 370
    // rather than back through 180. The result is not wrapped.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace eng::Mathf
