#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

// Base of a component with one live instance, found or created on first use. T is the derived
// component itself. A derived class overriding Awake calls Claim() first and stops when it
// returns false (this copy is a duplicate and its object is being destroyed).
template <class T>
class SingletonBehaviour : public eng::Component {
public:
    bool dontDestroyOnLoad = true;

    static T& Instance() {
        if (T* live = instance.get()) return *live;
        instance = eng::FindObjectOfType<T>();
        if (!instance) {
            const std::string name = eng::TypeName(typeid(T));
            T& created = eng::GameObject::Create(name).template AddComponent<T>();
            instance = &created;
            eng::Log::Warning("Create new instance of ", name);
        }
        T& live = *instance.get();
        if (live.dontDestroyOnLoad) eng::SceneManager::DontDestroyOnLoad(live.gameObject());
        return live;
    }

    static bool HasInstance() { return static_cast<bool>(instance); }

    void Awake() override { Claim(); }

protected:
    // False when another instance lives: this one's object is destroyed.
    bool Claim() {
        T* self = static_cast<T*>(this);
        if (T* live = instance.get()) {
            if (live == self) return true;
            eng::Destroy(&gameObject());
            return false;
        }
        instance = self;
        if (dontDestroyOnLoad) eng::SceneManager::DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    static inline eng::Ref<T> instance;
};
