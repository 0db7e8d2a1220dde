#pragma once

#include <algorithm>
#include <vector>

namespace eng {

// The enabled instances of a component type, in enable order. Components add themselves in
// OnEnable and remove themselves in OnDisable and their destructor.
template <class T>
class Registry {
public:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
    static void Add(T* item) {
        auto& list = items();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item) {
        auto& list = items();
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

} // namespace eng
