/*
 * Swaps one material slot of a renderer between a lens and its cover; Awake saves the lens found
 * there before Start first covers it.
 */
#include "game/weapons/Scope.h"

#include "engine/render/MeshRenderer.h"

namespace Orvan::Kel::FPS {

void Scope::Awake() {
    if (!meshRenderer) meshRenderer = GetComponentInChildren<eng::MeshRenderer>(true);
    if (HasLensSlot()) materialDefault = meshRenderer->sharedMaterials()[static_cast<size_t>(materialIndex)];
}

bool Scope::HasLensSlot() const {
    const eng::MeshRenderer* renderer = meshRenderer.get();
    return renderer && materialIndex >= 0 && materialIndex < static_cast<int>(renderer->sharedMaterials().size());
}

void Scope::PutLens(const std::shared_ptr<eng::Material>& material) {
    if (!HasLensSlot()) return;
    // The whole list is handed back with one entry changed, so the other slots keep their
    // materials.
    auto slots = meshRenderer->sharedMaterials();
    slots[static_cast<size_t>(materialIndex)] = material;
    meshRenderer->SetSharedMaterials(std::move(slots));
}

}  // namespace Orvan::Kel::FPS
