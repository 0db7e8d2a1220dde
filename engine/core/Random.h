#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// Seeded pseudo-random numbers (PCG32), one global stream so a seed makes a whole run repeatable.
// Integer ranges exclude the maximum; float ranges include both ends.
class Random {
public:
    static void InitState(uint64_t seed);
    static uint32_t NextUInt();
    // The generator's whole state, for proving two runs drew the same numbers.
    static uint64_t StateDigest();

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();
};

}  // namespace eng
