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

eng::GameObject& EffectPooling::Create(const eng::Template& temp, InstanceList& list, bool numbered) {
    eng::GameObject& created = temp.Instantiate(trans.get());
    if (numbered) created.name += std::to_string(list.size());
    list.emplace_back(created);
    return created;
}

eng::GameObject* EffectPooling::GetObject(int name, InUse inUse) {
    const eng::Template* temp = FindTemplate(name);
    if (!temp) return nullptr;
    const auto found = pools.find(name);
    if (found == pools.end()) return &Create(*temp, pools[name], false);
    for (const eng::Ref<eng::GameObject>& pooled : found->second)
        if (eng::GameObject* candidate = pooled.get(); candidate && !inUse(*candidate)) return candidate;
    return &Create(*temp, found->second, true);
}
