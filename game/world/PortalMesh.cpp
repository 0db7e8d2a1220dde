/*
 * Puts the texture a PortalView renders into on one material of the renderer beside it, and again
 * whenever the view announces a new one. Given a depth, it also reshapes its own transform each
 * time the cameras have been placed, since the side the slab must lie on follows the player's eye.
 */
#include "game/world/PortalMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/world/PortalView.h"

namespace Orvan::Kel::Portal {

void PortalMesh::Awake() {
    attachedRenderer = GetComponent<eng::Renderer>();
    if (PortalView* shown = view.get()) shown->OnRenderTextureChanged.Add(this, [this] { Show(); });
    // The view may have announced its texture before this subscribed.
    Show();
}

void PortalMesh::OnDestroy() {
    if (PortalView* shown = view.get()) shown->OnRenderTextureChanged.Remove(this);
}

void PortalMesh::OnEnable() {
    // Depth is read here only, so raising it from 0 later takes effect at the next enable.
    if (depth > 0) eng::RenderSystem::onCamerasPlaced.Add(this, [this] { PlaceSlab(); });
}

void PortalMesh::OnDisable() { eng::RenderSystem::onCamerasPlaced.Remove(this); }

// Its parent is the portal's face, looking out of it.
void PortalMesh::PlaceSlab() {
    const PortalView* shown = view.get();
    const eng::Camera* player = shown ? shown->PlayerCamera() : nullptr;
    eng::Transform* face = transform().parent();
    if (!player || !face) return;
    const bool inFront = face->InverseTransformPoint(player->transform().position()).z > 0;
    eng::Transform& slab = transform();
    const eng::Vector3 at = slab.localPosition();
    const eng::Vector3 size = slab.localScale();
    // With depth 0.2 and the eye in front, the centre goes to -0.1: an unrotated, centred mesh one
    // unit deep then spans -0.2 to 0, its near side still on the face.
    slab.SetLocalPosition({at.x, at.y, inFront ? -depth / 2 : depth / 2});
    slab.SetLocalScale({size.x, size.y, depth});
}

void PortalMesh::Show() {
    eng::Renderer* surface = attachedRenderer.get();
    const PortalView* shown = view.get();
    if (!surface || !shown || !shown->RenderTexture()) return;
    const auto& materials = surface->materials();
    if (materialId >= 0 && static_cast<size_t>(materialId) < materials.size())
        materials[static_cast<size_t>(materialId)]->SetTexture(viewTextureName, shown->RenderTexture());
}

}  // namespace Orvan::Kel::Portal
