/*
 * Hands out slot and generation pairs that tell whether an object still exists, reusing freed
 * slots before appending new ones to the shared registry.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {

// Slot 0 is never handed out, so a default handle is never alive.
struct Registry {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

bool ObjectHandle::IsAlive() const {
    const auto& g = registry().generations;
    return slot != 0 && slot < g.size() && g[slot] == generation;
}

Object::Object() {
    Registry& r = registry();
    if (r.free.empty()) {
        handle_.slot = static_cast<uint32_t>(r.generations.size());
        r.generations.push_back(1);
    } else {
        handle_.slot = r.free.back();
        r.free.pop_back();
    }
    handle_.generation = r.generations[handle_.slot];
}

Object::~Object() {
    Registry& r = registry();
    // Raised before the slot is offered again: a handle made with generation 1 fails IsAlive once
    // the slot reads 2, even after a new object moves in.
    ++r.generations[handle_.slot];
    r.free.push_back(handle_.slot);
}

}  // namespace eng
