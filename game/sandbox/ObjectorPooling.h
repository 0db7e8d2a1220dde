#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/catalogue/TypeObject.h"
#include "game/sandbox/KeyedPool.h"
#include "game/sandbox/PlacementHistory.h"

// The pool of everything the spawn gun places, by category and item title. Instances are never
// destroyed: a hidden one (inactive in the scene) is idle and handed out again, oldest first.
class ObjectorPooling : public eng::Component {
public:
    struct NamedTemplate {
        std::string name;
        const eng::Template* temp = nullptr;
    };
    static inline eng::Ref<ObjectorPooling> instance;

    // Per category, the templates in authored order (the order OnIncreaseSpawnIndex steps).
    std::map<TypeObject, std::vector<NamedTemplate>> temps;
    std::map<TypeObject, KeyedPool<std::string, std::less<>>> pools;
    eng::Ref<eng::Transform> holder;
    PlacementHistory placements;

    void Awake() override;

    // An idle instance, or a new one from the template; null when the item has no template.
    eng::GameObject* Get(TypeObject type, std::string_view name);
    // Hides every active pooled object that carries an entity, which returns it to the pool.
    // Nothing placed before it can be undone afterwards.
    void ClearAll();

    // Every placed item in the world goes back to its pool, props and builder pieces too, and
    // nothing placed before can be undone: the scene is made anew.
    void RemoveAllPlaced();

    // Shown and, for a character, alive: a dying one is on its way back already.
    static bool IsInWorld(const eng::GameObject& pooled);
    // Hides the instance, which makes it idle: through its entity when it has one, as a death does.
    static void ReturnToPool(eng::GameObject& pooled);

    const eng::Template* FindTemplate(TypeObject type, std::string_view name) const;
};
