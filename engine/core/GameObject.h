#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Scene;
class Transform;

// A named node of a scene: tag, layer, its own active flag and the active-in-hierarchy state
// derived from its parents, an ordered list of components, and always a Transform (the first
// component). Owned by its scene.
class GameObject final : public Object {
public:
    // Creates an object in the scene being built or else the active scene. Created outside a
    // template or scene build, its components wake as they are added.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Find(std::string_view name);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31
    bool CompareTag(std::string_view other) const { return tag == other; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Self first, then children depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits self and descendants depth-first, skipping inactive ones unless asked.
    // Returns the first component for which `visit` returns true.
    using ComponentVisitor = bool (*)(void* context, Component& component);
    Component* VisitInChildren(bool includeInactive, void* context, ComponentVisitor visit) const;
    Component* VisitInParents(bool includeInactive, void* context, ComponentVisitor visit) const;

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;
    friend class Component;

    GameObject(std::string objectName, Scene& owner);
    Component& Attach(std::unique_ptr<Component> component, uint32_t callbacks, int executionOrder);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t sceneIndex_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool lifecycleStarted_ = false;  // false while a template or scene is still being built
    bool destroyPending_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), OverriddenCallbacks<T>(), T::EXECUTION_ORDER));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending_) return match;
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending_) out.push_back(match);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return dynamic_cast<T*>(VisitInChildren(includeInactive, nullptr, [](void*, Component& c) {
        return dynamic_cast<T*>(&c) != nullptr;
    }));
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    VisitInChildren(includeInactive, &out, [](void* list, Component& c) {
        if (auto* match = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(list)->push_back(match);
        return false;
    });
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    return dynamic_cast<T*>(VisitInParents(includeInactive, nullptr, [](void*, Component& c) {
        return dynamic_cast<T*>(&c) != nullptr;
    }));
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> void Component::GetComponents(std::vector<T*>& out) const { gameObject_->GetComponents<T>(out); }
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace eng
