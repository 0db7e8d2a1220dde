#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Folds values into a 64-bit digest (FNV-1a over their bytes). Floats go in by their bits, so
// two runs agree only when they computed exactly the same numbers.
class StateHasher {
public:
    void Add(uint64_t value);
    void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    void Add(bool value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value);
    void Add(std::string_view text);
    void Add(const Vector3& v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(const Quaternion& q) { Add(q.x), Add(q.y), Add(q.z), Add(q.w); }
    uint64_t value() const { return value_; }

private:
    void AddBytes(const void* data, size_t size);
    uint64_t value_ = 0xcbf29ce484222325ULL;
};

// The hash of the simulation's state that matters for replays: the scenes, every active
// object's pose and velocity in hierarchy order, the random generator, and what the game adds
// (hit points, rounds, pools). Nothing the renderer owns or an address goes in.
class StateHash {
public:
    using Part = std::function<void(StateHasher&)>;
    // Parts are folded in by name order, so when they are registered does not matter.
    static void AddPart(std::string name, Part part);
    static uint64_t Compute();
    static std::string Hex(uint64_t hash);
};

}  // namespace eng
