#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace eng {

// Tangents are slopes (value per unit of time). An infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float timeValue, float valueValue, float inSlope = 0.0f, float outSlope = 0.0f)
        : time(timeValue), value(valueValue), inTangent(inSlope), outTangent(outSlope) {}
};

// Keys stay sorted by time with no two at the same time. Evaluation is a cubic Hermite
// between neighbouring keys and holds the end values outside the keyed range.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 with no keys; allocation free.
    float Evaluate(float time) const;

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }
    // Sorts the keys; of several at the same time the first is kept.
    void SetKeys(std::vector<Keyframe> keys);

    // Index of the inserted key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Replaces the key at index and returns its new sorted index. If another key already
    // sits at key.time the moved key keeps its old time. -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // False for a bad index.
    bool RemoveKey(int index);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends: slow start and slow stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    int IndexOfTime(float time) const;
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> keys_;
};

} // namespace eng
