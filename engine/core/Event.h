#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A callback list owned by its notifier. Subscribers are called in subscription order and can be
// removed by owner, so "remove before adding" re-binds cleanly. Adding or removing while the list
// is being invoked is safe, also from inside a running callback: removed entries are skipped at
// once, added ones wait for the next invoke, and no callback object moves or dies while it runs.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const void* owner, Callback callback) {
        (invoking_ ? added_ : entries_).push_back({owner, std::move(callback)});
    }
    void Add(Callback callback) { Add(nullptr, std::move(callback)); }

    void Remove(const void* owner) {
        for (auto* list : {&entries_, &added_})
            for (auto& e : *list)
                if (e.owner == owner) e.removed = true;
        Prune();
    }

    void Clear() {
        for (auto* list : {&entries_, &added_})
            for (auto& e : *list) e.removed = true;
        Prune();
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (!entries_[i].removed) entries_[i].callback(args...);
        --invoking_;
        Prune();
    }

    bool empty() const { return size() == 0; }

    size_t size() const {
        size_t n = 0;
        for (auto* list : {&entries_, &added_})
            for (auto& e : *list) n += e.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
        bool removed = false;
    };

    // Only between invokes: then no callback of this list is running.
    void Prune() {
        if (invoking_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (auto& e : added_)
            if (!e.removed) entries_.push_back(std::move(e));
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    int invoking_ = 0;
};

}  // namespace eng
