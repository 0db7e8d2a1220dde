/*
 * Keeps entries sorted while passes run over them. Additions during a pass wait in pending_,
 * removals only null the pointer, and Flush settles both around the outermost pass.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace eng {

void UpdateList::Add(Component& component) {
    const Entry entry{&component, component.executionOrder(), component.enableSequence()};
    if (iterating_)
        pending_.push_back(entry);
    else
        Insert(entry);
}

void UpdateList::Insert(const Entry& entry) {
    // Sequences only grow, so the common case appends.
    if (entries_.empty() || entries_.back() < entry)
        entries_.push_back(entry);
    else
        entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry), entry);
}

void UpdateList::Remove(const Component& component) {
    // The order and sequence must still be those Add recorded, or the search misses the entry. A
    // nulled entry keeps both, so the list stays sorted.
    const Entry key{nullptr, component.executionOrder(), component.enableSequence()};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key);
    if (it != entries_.end() && it->component == &component) {
        it->component = nullptr;
        ++removed_;  // compacted before the next pass
        return;
    }
    std::erase_if(pending_, [&](const Entry& e) { return e.component == &component; });
}

void UpdateList::Flush() {
    if (removed_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        removed_ = 0;
    }
    for (const Entry& e : pending_) Insert(e);
    pending_.clear();
}

// Nulled entries still sit in entries_: 5 entries with 2 removed and 1 pending give 4.
size_t UpdateList::size() const { return entries_.size() - removed_ + pending_.size(); }

}  // namespace eng
