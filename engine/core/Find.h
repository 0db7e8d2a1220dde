#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

// Visits every object of the loaded scenes (the active scene, then the objects that survive
// loads) in hierarchy order.
Component* FindComponentInLoadedScenes(bool includeInactive, void* context, GameObject::ComponentVisitor visit);

// The first component of type T in hierarchy order over all loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return dynamic_cast<T*>(FindComponentInLoadedScenes(includeInactive, nullptr, [](void*, Component& c) {
        return dynamic_cast<T*>(&c) != nullptr;
    }));
}

template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    out.clear();
    FindComponentInLoadedScenes(includeInactive, &out, [](void* list, Component& c) {
        if (auto* match = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(list)->push_back(match);
        return false;
    });
}

// Destroys an object or component at the end of the frame (or after `delaySeconds` of game time).
void Destroy(Object* object, float delaySeconds = 0);

}  // namespace eng
