/*
 * Fills each numbered list with inactive projectiles on waking, then hands them out by number and
 * grows a list when all its instances are active. A number out of range or with an empty template
 * yields null.
 */
#include "game/sandbox/ProjectilePooling.h"

#include "engine/core/Find.h"
#include "engine/core/Transform.h"

void ProjectilePooling::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    pools.clear();
    if (!holder) holder = &transform();
    for (size_t id = 0; id < temps.size(); ++id) {
        const eng::Template* temp = FindTemplate(static_cast<int>(id));
        if (!temp) continue;
        // Deactivated at once because IsHidden accepts only inactive objects; left active, they
        // would count as busy.
        for (int i = 0; i < PREWARM_COUNT; ++i) pools.Create(static_cast<int>(id), *temp, holder.get()).SetActive(false);
    }
}

const eng::Template* ProjectilePooling::FindTemplate(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= temps.size()) return nullptr;
    const eng::Template* temp = temps[static_cast<size_t>(id)];
    return temp && *temp ? temp : nullptr;
}

eng::GameObject* ProjectilePooling::GetObject(int id) {
    const eng::Template* temp = FindTemplate(id);
    if (!temp) return nullptr;
    return &pools.Take(id, *temp, holder.get(), IsHidden);
}
