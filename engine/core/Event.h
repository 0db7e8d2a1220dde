#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A callback list owned by its notifier. Subscribers are called in subscription order and can be
// removed by owner, so "remove before adding" re-binds cleanly. Adding or removing while the list
// is being invoked is safe: removed entries are skipped, added ones wait for the next invoke.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const void* owner, Callback callback) { entries_.push_back({owner, std::move(callback)}); }
    void Add(Callback callback) { Add(nullptr, std::move(callback)); }

    void Remove(const void* owner) {
        for (auto& e : entries_)
            if (e.owner == owner) e.callback = nullptr;
        pruneNeeded_ = true;
        Prune();
    }

    void Clear() {
        for (auto& e : entries_) e.callback = nullptr;
        pruneNeeded_ = true;
        Prune();
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (entries_[i].callback) entries_[i].callback(args...);
        --invoking_;
        Prune();
    }

    bool empty() const {
        for (auto& e : entries_)
            if (e.callback) return false;
        return true;
    }

    size_t size() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.callback ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
    };

    void Prune() {
        if (invoking_ || !pruneNeeded_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
        pruneNeeded_ = false;
    }

    std::vector<Entry> entries_;
    int invoking_ = 0;
    bool pruneNeeded_ = false;
};

}  // namespace eng
