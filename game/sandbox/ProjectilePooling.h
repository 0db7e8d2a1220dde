#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/sandbox/KeyedPool.h"

namespace Orvan::Kel::FPS {
class Projectile;
}

// The pool of projectiles by projectile number, three of each made ahead when the play scene
// starts so that firing creates nothing. A projectile is idle once its object is inactive.
class ProjectilePooling : public eng::Component {
public:
    static constexpr int PREWARM_COUNT = 3;

    static inline eng::Ref<ProjectilePooling> instance;

    std::vector<const eng::Template*> temps;  // indexed by projectile number
    KeyedPool<int> pools;
    eng::Ref<eng::Transform> holder;

    void Awake() override;

    // An idle projectile of number `id`, or a new one; null when the number has no template.
    // The projectile type is the weapons' own, named at the call site.
    template <class P = Orvan::Kel::FPS::Projectile>
    P* Get(int id) {
        eng::GameObject* object = GetObject(id);
        return object ? object->GetComponent<P>() : nullptr;
    }
    eng::GameObject* GetObject(int id);

private:
    const eng::Template* FindTemplate(int id) const;
};
