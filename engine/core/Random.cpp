/*
 * Draws all its random values from one PCG32 generator kept in a function-local static, so each
 * draw shifts what later callers get. Floats, vectors and rotations are built on NextUInt. Until
 * InitState reseeds it, the stream starts from fixed constants.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {
namespace {

struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t increment = 0xda3e39cb94b95bdbULL;

    uint32_t Next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        // The mask keeps the left shift at 0 when rot is 0; shifting by 32 would be undefined.
        return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
    }
};

Pcg32& generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Pcg32& g = generator();
    g.state = 0;
    // An odd increment is needed for the state to reach its full period.
    g.increment = (seed << 1u) | 1u;
    g.Next();
    g.state += seed;
    g.Next();
}

uint32_t Random::NextUInt() { return generator().Next(); }

uint64_t Random::StateDigest() { return generator().state ^ (generator().increment * 0x9e3779b97f4a7c15ULL); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened because the span can exceed int. For -2 to 3 it is 5, and a draw of 13 gives 1.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

// The largest draws round to 2^32 as floats, like the divisor, so exactly 1 can occur.
float Random::value() { return static_cast<float>(NextUInt()) / 4294967295.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, enclosing a
    // quarter of the disc.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Uniform over the rotation group (Shoemake).
    const float u1 = value(), u2 = Range(0.0f, 2.0f * Mathf::PI), u3 = Range(0.0f, 2.0f * Mathf::PI);
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

}  // namespace eng
