/*
 * Decides when each component callback runs, from waking to deletion. Objects made during a build
 * wait until the outermost build ends; after that, Propagate turns changes of active flag or
 * parent into Awake, OnEnable and OnDisable. Newly enabled components queue for RunStarts, which
 * puts them on the per-frame lists after Start. Destroy only marks and queues; FlushDestroyed runs
 * the last callbacks and frees the memory. Callbacks can re-enter almost any of this, so flags are
 * set before a callback and read again after it.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"

namespace eng {

// Builds nest, and only the end of the outermost one wakes objects: a depth going from 2 to 1
// returns here, from 1 to 0 goes on.
void Lifecycle::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Swap out first: waking may build more (a template instantiated in Awake).
    std::vector<Ref<GameObject>> built;
    built.swap(built_);
    // All objects are marked before the first one wakes, because a callback may change the active
    // flag, parent or components of another built object, and those calls skip the callbacks on an
    // unmarked one.
    for (auto& ref : built)
        if (GameObject* go = ref.get()) go->lifecycleStarted_ = true;
    for (auto& ref : built) {
        GameObject* go = ref.get();
        if (!go) continue;
        Transform* parent = go->transform().parent();
        // Objects below another built object wake with it.
        bool topMost = !parent;
        // If A and its child B were both built, B finds A in the list and is left out; Propagate
        // on A reaches B through the children.
        if (parent) {
            auto isBuilt = [&](const Ref<GameObject>& r) { return r.get() == &parent->gameObject(); };
            topMost = std::none_of(built.begin(), built.end(), isBuilt);
        }
        if (topMost) Propagate(*go, !parent || parent->gameObject().activeInHierarchy());
    }
}

// Outside a build the object is marked active at once if its parent allows it, so components added
// afterwards wake inside AddComponent.
void Lifecycle::ObjectCreated(GameObject& object) {
    if (building()) {
        built_.push_back(object);
        return;
    }
    object.lifecycleStarted_ = true;
    Transform* parent = object.transform().parent();
    Propagate(object, !parent || parent->gameObject().activeInHierarchy());
}

void Lifecycle::ComponentAttached(Component& component) {
    GameObject& go = component.gameObject();
    // A component on an inactive or unfinished object stays asleep until Propagate activates the
    // object.
    if (!go.lifecycleStarted_ || !go.activeInHierarchy_) return;
    // Set before the call, so an activation change inside Awake cannot run Awake a second time.
    component.awoken_ = true;
    if (component.callbacks_ & CALLBACK_AWAKE) component.Awake();
    if (component.enabled_ && go.activeInHierarchy_ && !component.destroyPending_) Enable(component);
}

// The flag is stored even while the object is inactive; Propagate reads it when the object becomes
// active.
void Lifecycle::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    GameObject& go = component.gameObject();
    if (!go.lifecycleStarted_ || !go.activeInHierarchy_ || !component.awoken_) return;
    if (enabled && !component.live_ && !Doomed(component))
        Enable(component);
    else if (!enabled && component.live_)
        Disable(component);
}

void Lifecycle::SetObjectActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    if (!object.lifecycleStarted_) return;
    Transform* parent = object.transform().parent();
    // Under an inactive parent, SetActive(true) still works out as inactive, so only the object's
    // own flag changes and no callback runs.
    Propagate(object, !parent || parent->gameObject().activeInHierarchy());
}

// Moving an active object below an inactive parent disables it, and moving it back enables it,
// though its own flag stays the same.
void Lifecycle::ParentChanged(GameObject& object) {
    if (!object.lifecycleStarted_) return;
    Transform* parent = object.transform().parent();
    Propagate(object, !parent || parent->gameObject().activeInHierarchy());
}

// Callbacks run only where the derived state changes, parents before children. Each component gets
// Awake and OnEnable before the next one gets its Awake, so Awake cannot count on later components
// being awake.
void Lifecycle::Propagate(GameObject& object, bool parentActive) {
    const bool active = object.activeSelf_ && parentActive && !object.destroyPending_;
    if (active != object.activeInHierarchy_) {
        // Written before the loop, so a component added by a callback is woken by
        // ComponentAttached. When the loop reaches it, it is already awake and live and is passed
        // over.
        object.activeInHierarchy_ = active;
        // Index loops: callbacks may add components or children.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            if (active) {
                if (!c.awoken_) {
                    c.awoken_ = true;
                    if (c.callbacks_ & CALLBACK_AWAKE) c.Awake();
                }
                if (!object.activeInHierarchy_) return;  // the callback deactivated the object
                if (c.enabled_ && !c.live_ && !c.destroyPending_) Enable(c);
            } else {
                if (c.live_) Disable(c);
                // Applies to components that are not live as well, since routines keep running
                // while a component is merely disabled.
                Engine::Current().scheduler().StopAll(c);
                if (object.activeInHierarchy_) return;  // the callback reactivated the object
            }
        }
    }
    auto& children = object.transform().children_;
    // The state is read again for each child, because a child's callback may have changed this
    // object.
    for (size_t i = 0; i < children.size(); ++i) Propagate(children[i]->gameObject(), object.activeInHierarchy_);
}

// Checking the direct owner is enough, as MarkDestroyPending marks the whole subtree.
bool Lifecycle::Doomed(const Component& c) { return c.destroyPending_ || c.gameObject_->destroyPending_; }

// The per-frame lists hold only started, live components that are not about to be destroyed,
// so the passes call them without a check.
void Lifecycle::List(Component& c) {
    if (c.callbacks_ & CALLBACK_FIXED_UPDATE) fixedUpdate.Add(c);
    if (c.callbacks_ & CALLBACK_UPDATE) update.Add(c);
    if (c.callbacks_ & CALLBACK_LATE_UPDATE) lateUpdate.Add(c);
    if (c.callbacks_ & CALLBACK_ON_GUI) onGUI.Add(c);
}

void Lifecycle::Unlist(Component& c) {
    if (c.callbacks_ & CALLBACK_FIXED_UPDATE) fixedUpdate.Remove(c);
    if (c.callbacks_ & CALLBACK_UPDATE) update.Remove(c);
    if (c.callbacks_ & CALLBACK_LATE_UPDATE) lateUpdate.Remove(c);
    if (c.callbacks_ & CALLBACK_ON_GUI) onGUI.Remove(c);
}

void Lifecycle::Enable(Component& c) {
    // Set before OnEnable, so a component that disables itself there is seen as live and goes
    // through Disable.
    c.live_ = true;
    // Each enabling takes a new number. If A has 1 and B has 2, A enabled again gets 3 and runs
    // after B at equal execution order.
    c.enableSequence_ = ++nextSequence_;
    if (c.callbacks_ & CALLBACK_ON_ENABLE) c.OnEnable();
    if (!c.live_) return;  // disabled itself in OnEnable
    // Joined before Start, so a component hears of a pause even while it waits in the start queue.
    // List and Unlist leave this list alone.
    if (c.callbacks_ & CALLBACK_ON_APPLICATION_PAUSE) applicationPause.Add(c);
    if (c.started_)
        List(c);
    else
        startQueue_.push_back(c);
}

// Off the lists before OnDisable runs. An entry still in the start queue stays there, and
// RunStarts skips it because live_ is false.
void Lifecycle::Disable(Component& c) {
    c.live_ = false;
    Unlist(c);
    if (c.callbacks_ & CALLBACK_ON_APPLICATION_PAUSE) applicationPause.Remove(c);
    if (c.callbacks_ & CALLBACK_ON_DISABLE) c.OnDisable();
}

void Lifecycle::RunStarts() {
    // Components enabled by a Start start in the same frame.
    while (!startQueue_.empty()) {
        // The swap lets a Start add to startQueue_ while starting_ is being walked; the outer loop
        // then picks up the additions.
        starting_.swap(startQueue_);
        for (auto& ref : starting_) {
            Component* c = ref.get();
            // A component enabled, disabled and enabled again before the frame is queued twice;
            // started_ makes the second entry do nothing.
            if (!c || c->started_ || !c->live_ || Doomed(*c)) continue;
            c->started_ = true;
            if (c->callbacks_ & CALLBACK_START) c->Start();
            // Start may have disabled or destroyed the component, which must then stay off the
            // lists.
            if (c->live_ && !Doomed(*c)) List(*c);
        }
        starting_.clear();
    }
}

// Stops the per-frame calls for the whole subtree at once. live_ stays true, so OnDisable still
// runs when the queue is flushed.
void Lifecycle::MarkDestroyPending(GameObject& object) {
    object.destroyPending_ = true;
    for (auto& c : object.components_)
        if (c->live_) Unlist(*c);
    for (Transform* child : object.transform().children_) MarkDestroyPending(child->gameObject());
}

void Lifecycle::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // Nothing is marked yet, so the target keeps running. A delay of 0.5 asked for at game
        // time 2.0 is due at 2.5 and handled by the first flush at or after that time.
        delayed_.push_back({object, Engine::Current().clock().time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // A second request for the same object is ignored, so it is queued once.
        if (go->destroyPending_) return;
        MarkDestroyPending(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (c->destroyPending_) return;
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("A Transform cannot be destroyed; destroy its game object instead (", c->name(), ")");
            return;
        }
        c->destroyPending_ = true;
        if (c->live_) Unlist(*c);
    }
    destroyQueue_.push_back(object);
}

void Lifecycle::FlushDestroyed() {
    const double now = Engine::Current().clock().time;
    for (size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].due <= now) {
            if (Object* target = delayed_[i].target.get()) Destroy(*target, 0);
            // The last entry fills the gap and i stays put, so the moved entry is checked next.
            delayed_[i] = delayed_.back();
            delayed_.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go in the same flush.
    while (!destroyQueue_.empty()) {
        destroying_.swap(destroyQueue_);
        for (auto& ref : destroying_) {
            Object* object = ref.get();
            // A component queued after its own object has already gone with that object.
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyObjectNow(*go);
            else
                DestroyComponentNow(static_cast<Component&>(*object));
        }
        destroying_.clear();
    }
}

// Two passes, so the whole tree is disabled before the first OnDestroy runs.
void Lifecycle::Teardown(GameObject& object) {
    DisableTree(object);
    DestroyCallbacks(object);
}

void Lifecycle::DisableTree(GameObject& object) {
    // Scene unloading arrives here without MarkDestroyPending, so the mark is set here too; it
    // keeps SetEnabled from bringing a component back to life.
    object.destroyPending_ = true;
    object.activeInHierarchy_ = false;
    for (auto& c : object.components_) {
        if (c->live_) Disable(*c);
        Engine::Current().scheduler().StopAll(*c);
    }
    auto& children = object.transform().children_;
    for (size_t i = 0; i < children.size(); ++i) DisableTree(children[i]->gameObject());
}

void Lifecycle::DestroyCallbacks(GameObject& object) {
    for (auto& c : object.components_)
        if (c->awoken_ && (c->callbacks_ & CALLBACK_ON_DESTROY)) c->OnDestroy();
    auto& children = object.transform().children_;
    for (size_t i = 0; i < children.size(); ++i) DestroyCallbacks(children[i]->gameObject());
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.live_) Disable(c);
    Engine::Current().scheduler().StopAll(c);
    if (c.awoken_ && (c.callbacks_ & CALLBACK_ON_DESTROY)) c.OnDestroy();
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Erasing the owning pointer deletes the component, so c must not be used after this.
    if (it != list.end()) list.erase(it);
}

// The callbacks run while the tree is still whole and linked; only then is it detached from its
// parent and deleted.
void Lifecycle::DestroyObjectNow(GameObject& object) {
    Teardown(object);
    object.transform().Unlink();
    object.scene().DeleteTree(object);
}

void Lifecycle::DestroySceneObjects(Scene& scene) {
    // A copy, so changes to the scene's root list during callbacks and unlinking do not disturb
    // the loops.
    std::vector<Transform*> roots = scene.roots_;
    // Every root is torn down before one is deleted, so an OnDestroy can still reach objects under
    // the other roots.
    for (Transform* root : roots) Teardown(root->gameObject());
    for (Transform* root : roots) {
        root->Unlink();
        scene.DeleteTree(root->gameObject());
    }
}

}  // namespace eng
