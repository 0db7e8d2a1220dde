#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/UpdateList.h"

namespace eng {

class Component;
class GameObject;
class Object;
class Scene;

// Awake/OnEnable/Start/OnDisable/OnDestroy bookkeeping, the per-frame lists and deferred
// destruction. Internal to the engine; components see only its effects.
class Lifecycle {
public:
    UpdateList fixedUpdate, update, lateUpdate, onGUI, applicationPause;

    // While a template or scene is being built, new objects wait; when the outermost build ends
    // they wake parent first.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    void ObjectCreated(GameObject& object);
    void ComponentAttached(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void SetObjectActive(GameObject& object, bool active);
    void ParentChanged(GameObject& object);

    void RunStarts();

    void Destroy(Object& object, float delaySeconds);
    void FlushDestroyed();
    // Tears down every object of a scene now (scene unload, shutdown).
    void DestroySceneObjects(Scene& scene);

private:
    void Propagate(GameObject& object, bool parentActive);
    static bool Doomed(const Component& component);
    void List(Component& component);
    void Unlist(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    // Teardown: OnDisable through the whole tree, then OnDestroy through it.
    void Teardown(GameObject& object);
    void DisableTree(GameObject& object);
    void DestroyCallbacks(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DestroyObjectNow(GameObject& object);
    void MarkDestroyPending(GameObject& object);

    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    int buildDepth_ = 0;
    uint64_t nextSequence_ = 0;
    std::vector<Ref<GameObject>> built_;
    std::vector<Ref<Component>> startQueue_, starting_;
    std::vector<Ref<Object>> destroyQueue_, destroying_;
    std::vector<DelayedDestroy> delayed_;
};

}  // namespace eng
