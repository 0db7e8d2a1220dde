#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The player's latest placements, newest last, for undo. An instance the pool hands out again
// is a new placement: its earlier one left the world when it went idle, so only the newest
// entry of an instance is kept.
class PlacementHistory {
public:
    static constexpr std::size_t CAPACITY = 50;

    PlacementHistory() { placed_.reserve(CAPACITY); }

    void Record(eng::GameObject& placed);
    // Sends the newest placement still in the world back to its pool, dropping the entries of
    // those already gone (dead, cleared, recycled); false when none was left.
    bool UndoLast();
    void Clear() { placed_.clear(); }
    // Entries whose instance is still in the world: what undo can still take back.
    std::size_t Undoable() const;

private:
    std::vector<eng::Ref<eng::GameObject>> placed_;
};
