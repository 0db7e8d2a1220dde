/*
 * Creates game objects, attaches their components and walks the hierarchy for lookups. An object
 * is handed to its scene, linked to its parent and then reported to the lifecycle, which decides
 * when its components wake. The lookups share two visitor walks that take a plain function pointer
 * and a context pointer.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Transform.h"

namespace eng {

// The Transform is inserted directly rather than through Attach, which makes it the first
// component and leaves its callback mask at 0.
GameObject::GameObject(std::string objectName, Scene& owner) : name(std::move(objectName)), scene_(&owner) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go last-added first, the Transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene& scene = parent ? parent->gameObject().scene() : engine.scenes().targetScene();
    GameObject& go = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
    // The link must exist before ObjectCreated, which derives the active state from the parent.
    go.transform_->LinkTo(parent);
    engine.lifecycle().ObjectCreated(go);
    return go;
}

GameObject* GameObject::Find(std::string_view objectName) {
    struct Context {
        std::string_view name;
    } context{objectName};
    // Accepting only the Transform tests each object once, however many components it has. The
    // lambda captures nothing, as a function pointer requires, so the name travels in the context.
    Component* found = FindComponentInLoadedScenes(false, &context, [](void* ctx, Component& c) {
        return dynamic_cast<Transform*>(&c) && c.gameObject().name == static_cast<Context*>(ctx)->name;
    });
    return found ? &found->gameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view objectTag) {
    struct Context {
        std::string_view tag;
    } context{objectTag};
    Component* found = FindComponentInLoadedScenes(false, &context, [](void* ctx, Component& c) {
        return dynamic_cast<Transform*>(&c) && c.gameObject().tag == static_cast<Context*>(ctx)->tag;
    });
    return found ? &found->gameObject() : nullptr;
}

// Layers outside 0 to 31 are ignored, as is the current layer.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) { Engine::Current().lifecycle().SetObjectActive(*this, active); }

// The fields are filled in and the component is stored before the lifecycle hears of it, because
// Awake and OnEnable may run inside that call and look up the object or its components.
Component& GameObject::Attach(std::unique_ptr<Component> component, uint32_t callbacks, int executionOrder) {
    Component& c = *component;
    c.gameObject_ = this;
    c.callbacks_ = callbacks;
    c.executionOrder_ = executionOrder;
    components_.push_back(std::move(component));
    Engine::Current().lifecycle().ComponentAttached(c);
    return c;
}

// An inactive object ends the walk for its whole subtree, since its descendants are inactive too.
// Objects being destroyed are skipped even with includeInactive. The visitor must not add or
// remove components or children, as the loops iterate the live vectors.
Component* GameObject::VisitInChildren(bool includeInactive, void* context, ComponentVisitor visit) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (destroyPending_) return nullptr;
    for (auto& c : components_)
        if (!c->destroyPending_ && visit(context, *c)) return c.get();
    for (Transform* child : transform_->children())
        if (Component* found = child->gameObject().VisitInChildren(includeInactive, context, visit)) return found;
    return nullptr;
}

Component* GameObject::VisitInParents(bool includeInactive, void* context, ComponentVisitor visit) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // Skips this level but keeps climbing, since an inactive object can have an active parent.
        if ((!includeInactive && !go.activeInHierarchy_) || go.destroyPending_) continue;
        for (auto& c : go.components_)
            if (!c->destroyPending_ && visit(context, *c)) return c.get();
    }
    return nullptr;
}

}  // namespace eng
