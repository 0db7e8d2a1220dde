/*
 * Keeps a scene's objects in an owning array where each object knows its own index. Adopt and
 * Release pass ownership in and out and keep those indices right, and deleting or moving a tree is
 * built on them. None of these touch the root list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Objects still here are torn down by the engine before; this only frees memory.
Scene::~Scene() = default;

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    out.clear();
    for (Transform* root : roots_) out.push_back(&root->gameObject());
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const size_t index = object.sceneIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last object instead of shifting the rest, so array order is not kept:
    // releasing index 1 of 4 moves the object at 3 to 1.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();
    owned->scene_ = nullptr;
    return owned;
}

void Scene::DeleteTree(GameObject& object) {
    auto& children = object.transform().children_;
    // Children go last to first, each unlinked before its own tree is deleted, so the loop holds
    // no iterator into a list that is shrinking.
    while (!children.empty()) {
        Transform* child = children.back();
        children.pop_back();
        child->parent_ = nullptr;
        DeleteTree(child->gameObject());
    }
    Release(object);  // the returned owner deletes it here
}

void Scene::MoveTree(GameObject& object, Scene& destination) {
    if (&destination == this) return;
    // Only the owning pointer changes hands, so object stays valid for the walk over its children.
    destination.Adopt(Release(object));
    for (Transform* child : object.transform().children_) MoveTree(child->gameObject(), destination);
}

}  // namespace eng
