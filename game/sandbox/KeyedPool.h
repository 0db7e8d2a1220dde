#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// What the object, projectile and effect pools share: per key, the instances made from that
// key's template, handed out again once idle and never destroyed. Read and indexed as the map it
// is; each pool keeps its own rules (where templates come from, what idle means, naming).
template <class Key, class Compare = std::less<Key>>
class KeyedPool : public std::map<Key, std::vector<eng::Ref<eng::GameObject>>, Compare> {
public:
    using InstanceList = std::vector<eng::Ref<eng::GameObject>>;

    // The first live instance under `key` that `isIdle` accepts; null when none is (or the key
    // has no list yet).
    template <class K, class Idle>
    eng::GameObject* FindIdle(const K& key, Idle isIdle) const {
        const auto list = this->find(key);
        if (list == this->end()) return nullptr;
        for (const eng::Ref<eng::GameObject>& pooled : list->second)
            if (eng::GameObject* candidate = pooled.get(); candidate && isIdle(*candidate)) return candidate;
        return nullptr;
    }

    // A new instance of `temp` under `holder`, kept under `key`, whose list is made if missing.
    template <class K>
    eng::GameObject& Create(const K& key, const eng::Template& temp, eng::Transform* holder) {
        auto list = this->find(key);
        if (list == this->end()) list = this->emplace(Key(key), InstanceList{}).first;
        eng::GameObject& created = temp.Instantiate(holder);
        list->second.emplace_back(created);
        return created;
    }

    // An idle instance under `key`, else a new one.
    template <class K, class Idle>
    eng::GameObject& Take(const K& key, const eng::Template& temp, eng::Transform* holder, Idle isIdle) {
        if (eng::GameObject* idle = FindIdle(key, isIdle)) return *idle;
        return Create(key, temp, holder);
    }
};

// The idle rule of pools whose instances are busy while shown.
inline bool IsHidden(const eng::GameObject& object) { return !object.activeInHierarchy(); }
