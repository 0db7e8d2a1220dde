#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

// The components of one per-frame pass in execution order: by their type's EXECUTION_ORDER, then
// by when they were enabled. Removal is O(log n) and never moves entries, so a pass can run
// while callbacks enable and disable components; additions made during a pass join the next one.
class UpdateList {
public:
    void Add(Component& component);
    void Remove(const Component& component);

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (!iterating_) Flush();
        ++iterating_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = entries_[i].component) visit(*c);
        if (--iterating_ == 0) Flush();
    }

    size_t size() const;

private:
    struct Entry {
        Component* component;
        int order;
        uint64_t sequence;
        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : sequence < other.sequence;
        }
    };

    void Insert(const Entry& entry);
    void Flush();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    size_t removed_ = 0;
    int iterating_ = 0;  // passes can nest (a callback that runs another pass)
};

}  // namespace eng
