#include "game/sandbox/EffectPooling.h"

#include <string>

#include "engine/core/Transform.h"

void EffectPooling::Awake() {
    // A later pool takes over: effects follow the newest scene.
    instance = this;
    pools.clear();
    trans = &transform();
    for (int name = 0; name < static_cast<int>(temps.size()); ++name) pools[name];
}

const eng::Template* EffectPooling::FindTemplate(int name) const {
    const auto found = temps.find(name);
    return found != temps.end() && found->second && *found->second ? found->second : nullptr;
}

eng::GameObject* EffectPooling::GetObject(int name, InUse inUse) {
    const eng::Template* temp = FindTemplate(name);
    if (!temp) return nullptr;
    // The instance that starts a number's list keeps the template's name; the rest are numbered
    // by their place in it.
    const bool numbered = pools.contains(name);
    if (eng::GameObject* idle = pools.FindIdle(name, [inUse](eng::GameObject& effect) { return !inUse(effect); })) return idle;
    eng::GameObject& created = pools.Create(name, *temp, trans.get());
    if (numbered) created.name += std::to_string(pools[name].size() - 1);
    return &created;
}
