/*
 * Keeps keyframes in time order and evaluates them as a piecewise cubic. The constructors and
 * factories pass through SetKeys, which sorts and drops repeated times; AddKey and MoveKey keep
 * that order through InsertSorted. Evaluate relies on it twice, for its binary search and for a
 * non-zero gap between neighbouring keys.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort has to be stable: among equal times the first one passed in stays first, and that
    // is the one std::unique keeps.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Two keys at one time would make a zero-length segment.
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written so NaN lands here too: no key compares after it, and the search below would run
    // past the last.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave time strictly between the first and last keys, so next is neither
    // begin nor end. With keys at 0, 1 and 3, a time of 1 finds the key at 3, and s is 0.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // The cubic runs over s from 0 to 1, so slopes are scaled by the segment's length: a tangent
    // of 2 over a span of 3 becomes 6.
    const float outSlope = a.outTangent * span;
    const float inSlope = b.inTangent * span;
    // An infinite tangent on either side holds a's value until b's time; in the cubic it would
    // give infinity or NaN.
    if (!std::isfinite(outSlope) || !std::isfinite(inSlope)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * outSlope +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * inSlope;
}

int AnimationCurve::IndexOfTime(float time) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].time == time) return static_cast<int>(i);
    return -1;
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    // Taken before the insert, which invalidates the iterator.
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (IndexOfTime(key.time) >= 0) return -1;
    return InsertSorted(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe moved = key;
    // Looked up before the erase, while index still fits the list. The returned index can differ:
    // with keys at 0, 1 and 2, moving the first to 1.5 returns 1.
    const int clash = IndexOfTime(key.time);
    if (clash >= 0 && clash != index) moved.time = keys_[static_cast<std::size_t>(index)].time;
    keys_.erase(keys_.begin() + index);
    return InsertSorted(moved);
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    keys_.erase(keys_.begin() + index);
    return true;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

} // namespace eng
