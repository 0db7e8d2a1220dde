#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which lifecycle callbacks a component type overrides. Only those put the component on an
// engine list, so no empty virtual is ever called per frame.
enum ComponentCallback : uint32_t {
    CALLBACK_AWAKE = 1u << 0,
    CALLBACK_ON_ENABLE = 1u << 1,
    CALLBACK_START = 1u << 2,
    CALLBACK_UPDATE = 1u << 3,
    CALLBACK_FIXED_UPDATE = 1u << 4,
    CALLBACK_LATE_UPDATE = 1u << 5,
    CALLBACK_ON_DISABLE = 1u << 6,
    CALLBACK_ON_DESTROY = 1u << 7,
    CALLBACK_ON_GUI = 1u << 8,
    CALLBACK_ON_APPLICATION_PAUSE = 1u << 9,
    CALLBACK_ON_COLLISION_ENTER = 1u << 10,
    CALLBACK_ON_TRIGGER_ENTER = 1u << 11,
    CALLBACK_ON_TRIGGER_EXIT = 1u << 12,
};

// Behaviour attached to a game object.
//
// Lifecycle rules:
// - Awake runs once, when the object is active in the hierarchy for the first time; OnEnable
//   follows it and runs on every later activation, OnDisable on every deactivation.
// - A component's own `enabled` flag is apart from its object's active flag: disabling a
//   component runs its OnDisable alone and takes it off the update lists.
// - Start runs once, at the start of the first frame after the component was enabled, before its
//   first FixedUpdate or Update.
// - OnDestroy runs after OnDisable when the object (or component) is destroyed or its scene
//   unloads; destruction itself happens at the end of the frame.
// - Within each pass, components run by EXECUTION_ORDER of their type (lower first, default 0),
//   then in the order they were enabled. A type sets its order with
//   `static constexpr int EXECUTION_ORDER = n;`.
// - Routines belong to the component that started them and stop when its object is deactivated
//   or destroyed, not when the component is merely disabled. Invoke survives deactivation.
class Component : public Object {
public:
    static constexpr int EXECUTION_ORDER = 0;

    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}  // the overlay-text pass, after the UI is drawn
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

    // Runs the routine's body at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls `action` after `delaySeconds` of game time, even if the object is inactive by then;
    // dropped if the component is destroyed first.
    void Invoke(std::function<void()> action, float delaySeconds);
    void CancelInvoke();
    bool IsInvoking() const;

    uint32_t callbacks() const { return callbacks_; }
    uint64_t enableSequence() const { return enableSequence_; }
    int executionOrder() const { return executionOrder_; }

    // Layer changes reach components that keep engine-side state keyed on the layer (colliders).
    virtual void OnLayerChanged() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    uint32_t callbacks_ = 0;
    int executionOrder_ = 0;
    uint64_t enableSequence_ = 0;  // order within a pass
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool destroyPending_ = false;
};

template <class T>
constexpr uint32_t OverriddenCallbacks() {
    uint32_t mask = 0;
    auto flag = [&mask](bool overridden, uint32_t bit) { mask |= overridden ? bit : 0u; };
    flag(!std::is_same_v<decltype(&T::Awake), void (Component::*)()>, CALLBACK_AWAKE);
    flag(!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>, CALLBACK_ON_ENABLE);
    flag(!std::is_same_v<decltype(&T::Start), void (Component::*)()>, CALLBACK_START);
    flag(!std::is_same_v<decltype(&T::Update), void (Component::*)()>, CALLBACK_UPDATE);
    flag(!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>, CALLBACK_FIXED_UPDATE);
    flag(!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>, CALLBACK_LATE_UPDATE);
    flag(!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>, CALLBACK_ON_DISABLE);
    flag(!std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>, CALLBACK_ON_DESTROY);
    flag(!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>, CALLBACK_ON_GUI);
    flag(!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>,
         CALLBACK_ON_APPLICATION_PAUSE);
    flag(!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>,
         CALLBACK_ON_COLLISION_ENTER);
    flag(!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>,
         CALLBACK_ON_TRIGGER_ENTER);
    flag(!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>,
         CALLBACK_ON_TRIGGER_EXIT);
    return mask;
}

}  // namespace eng

// Component's lookups forward to its object; both headers include each other safely.
#include "engine/core/GameObject.h"
