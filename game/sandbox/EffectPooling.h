#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/sandbox/KeyedPool.h"

class Effecter;

// The pool of hit and explosion effects by effect number. An effect is idle as soon as it says
// it is not in use (its particles ended, or always when it is reusable at once), even while its
// object is still active.
class EffectPooling : public eng::Component {
public:
    using InUse = bool (*)(eng::GameObject& effect);

    static inline eng::Ref<EffectPooling> instance;

    std::map<int, const eng::Template*> temps;
    KeyedPool<int> pools;
    eng::Ref<eng::Transform> trans;

    void Awake() override;

    // An idle effect of number `name`, or a new one; null when the number has no template. The
    // effect type is the effects' own, named at the call site; its IsUsing() decides idleness.
    template <class E = Effecter>
    E* Get(int name) {
        eng::GameObject* object = GetObject(name, [](eng::GameObject& candidate) {
            E* effect = candidate.GetComponent<E>();
            return !effect || effect->IsUsing();
        });
        return object ? object->GetComponent<E>() : nullptr;
    }
    eng::GameObject* GetObject(int name, InUse inUse);

private:
    const eng::Template* FindTemplate(int name) const;
};
