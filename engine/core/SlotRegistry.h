#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// The enabled instances of a type with thousands of them coming and going with pooled objects.
// Each instance keeps its place in the list, and leaving moves the last one there: joining and
// leaving cost the same at any count, but the list is in no particular order.
template <class T, std::size_t T::*Slot>
class SlotRegistry {
public:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
    static void Add(T* item) {
        if (item->*Slot != NONE) return;
        auto& list = items();
        item->*Slot = list.size();
        list.push_back(item);
    }
    static void Remove(T* item) {
        const std::size_t slot = item->*Slot;
        if (slot == NONE) return;
        auto& list = items();
        T* last = list.back();
        list[slot] = last;
        last->*Slot = slot;
        list.pop_back();
        item->*Slot = NONE;
    }
};

}  // namespace eng
