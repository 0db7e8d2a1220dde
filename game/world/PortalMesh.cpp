/*
 * Copies the view's current texture into one material slot. Awake subscribes and then also shows
 * at once, so it does not matter whether the view made its texture before or after this object
 * woke.
 */
#include "game/world/PortalMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/world/PortalView.h"

namespace Orvan::Kel::Portal {

void PortalMesh::Awake() {
    attachedRenderer = GetComponent<eng::Renderer>();
    if (PortalView* shown = view.get()) shown->OnRenderTextureChanged.Add(this, [this] { Show(); });
    Show();
}

void PortalMesh::OnDestroy() {
    if (PortalView* shown = view.get()) shown->OnRenderTextureChanged.Remove(this);
}

void PortalMesh::Show() {
    eng::Renderer* surface = attachedRenderer.get();
    const PortalView* shown = view.get();
    // Without a texture yet the material keeps what it has; the view's event brings another call.
    if (!surface || !shown || !shown->RenderTexture()) return;
    const auto& materials = surface->materials();
    // An index outside the renderer's materials, negative ones included, is ignored.
    if (materialId >= 0 && static_cast<size_t>(materialId) < materials.size())
        materials[static_cast<size_t>(materialId)]->SetTexture(viewTextureName, shown->RenderTexture());
}

}  // namespace Orvan::Kel::Portal
