/*
 * Samples key-framed tracks by binary search. Both overloads look for the first key later than the
 * time, hold the end key when there is none on one side, and otherwise blend the two neighbours.
 * Callers must pass keys that are sorted and not empty.
 */
#include "engine/anim/PoseTrack.h"

#include <algorithm>

namespace eng {

namespace {

// Index of the first key after `time`, with keys non-empty.
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float time) {
    return static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; }) -
        keys.begin());
}

template <class Key>
float Fraction(const Key& a, const Key& b, float time) {
    // Keys at 0.2 and 0.6 sampled at 0.3 give 0.1 / 0.4 = 0.25. A zero span takes the later key
    // instead of dividing by zero.
    const float span = b.time - a.time;
    return span > 0.0f ? (time - a.time) / span : 1.0f;
}

}  // namespace

Vector3 PoseTrack::Sample(const std::vector<VectorKey>& keys, float time) {
    const size_t next = UpperKey(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const VectorKey& a = keys[next - 1];
    const VectorKey& b = keys[next];
    return Vector3::LerpUnclamped(a.value, b.value, Fraction(a, b, time));
}

Quaternion PoseTrack::Sample(const std::vector<RotationKey>& keys, float time) {
    const size_t next = UpperKey(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const RotationKey& a = keys[next - 1];
    const RotationKey& b = keys[next];
    return Quaternion::Slerp(a.value, b.value, Fraction(a, b, time));
}

}  // namespace eng
