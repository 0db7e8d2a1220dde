/*
 * Remembers placements so they can be taken back newest first, discarding stale entries as undo
 * meets them.
 */
#include "game/sandbox/PlacementHistory.h"

#include <algorithm>

#include "game/sandbox/ObjectorPooling.h"

void PlacementHistory::Record(eng::GameObject& placed) {
    std::erase(placed_, eng::Ref<eng::GameObject>(placed));
    // The erase above comes first, so re-recording one of 50 entries leaves 49 and does not push
    // out the oldest.
    if (placed_.size() == CAPACITY) placed_.erase(placed_.begin());
    placed_.emplace_back(placed);
}

bool PlacementHistory::UndoLast() {
    while (!placed_.empty()) {
        eng::GameObject* newest = placed_.back().get();
        placed_.pop_back();
        if (newest && ObjectorPooling::IsInWorld(*newest)) {
            ObjectorPooling::ReturnToPool(*newest);
            return true;
        }
    }
    return false;
}

std::size_t PlacementHistory::Undoable() const {
    // Stale entries are skipped here but not dropped.
    return static_cast<std::size_t>(std::count_if(placed_.begin(), placed_.end(), [](const eng::Ref<eng::GameObject>& entry) {
        const eng::GameObject* object = entry.get();
        return object && ObjectorPooling::IsInWorld(*object);
    }));
}
