/*
 * Hands out instances by category and item name, making one only when no hidden one is left.
 * Whether an object is active is the pool's sole record of its being taken, so hiding an instance
 * is what frees it. Both clearing methods empty the undo history before hiding anything.
 */
#include "game/sandbox/ObjectorPooling.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Entity.h"

void ObjectorPooling::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    instance = this;
    pools.clear();
    if (!holder) holder = &transform();
}

const eng::Template* ObjectorPooling::FindTemplate(TypeObject type, std::string_view name) const {
    const auto category = temps.find(type);
    if (category == temps.end()) return nullptr;
    // The first entry of that name decides: if its template is empty, later entries are not tried.
    for (const NamedTemplate& entry : category->second)
        if (entry.name == name) return entry.temp && *entry.temp ? entry.temp : nullptr;
    return nullptr;
}

// An instance taken from the idle ones comes back still inactive; until the caller shows it,
// another call for the same item can return it again.
eng::GameObject* ObjectorPooling::Get(TypeObject type, std::string_view name) {
    const eng::Template* temp = FindTemplate(type, name);
    if (!temp) return nullptr;
    // The category and the item's list come into being together, on the first request.
    return &pools[type].Take(name, *temp, holder.get(), IsHidden);
}

void ObjectorPooling::ClearAll() {
    placements.Clear();
    for (auto& [type, category] : pools)
        for (auto& [name, list] : category)
            for (const eng::Ref<eng::GameObject>& pooled : list) {
                eng::GameObject* object = pooled.get();
                if (!object || !object->activeInHierarchy()) continue;
                // A prop has no entity and stays standing, but with the history cleared it can no
                // longer be undone.
                if (auto* entity = object->GetComponent<Orvan::Kel::FPS::Entity>()) entity->Hide();
            }
}

void ObjectorPooling::RemoveAllPlaced() {
    placements.Clear();
    for (auto& [type, category] : pools)
        for (auto& [name, list] : category)
            for (const eng::Ref<eng::GameObject>& pooled : list)
                if (eng::GameObject* object = pooled.get(); object && object->activeInHierarchy()) ReturnToPool(*object);
}

bool ObjectorPooling::IsInWorld(const eng::GameObject& pooled) {
    if (!pooled.activeInHierarchy()) return false;
    const auto* entity = pooled.GetComponent<Orvan::Kel::FPS::Entity>();
    return !entity || !entity->IsDead();
}

void ObjectorPooling::ReturnToPool(eng::GameObject& pooled) {
    if (auto* entity = pooled.GetComponent<Orvan::Kel::FPS::Entity>()) entity->Hide();
    else pooled.SetActive(false);
}
