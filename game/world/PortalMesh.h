#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Renderer;
}

namespace Orvan::Kel::Portal {

class PortalView;

// Shows a view's texture on the portal's surface, in the named texture property of one of its
// renderer's materials, each time the view makes a new texture.
class PortalMesh : public eng::Component {
public:
    std::string viewTextureName = "_MainTex";
    eng::Ref<PortalView> view;
    int materialId = 0;
    eng::Ref<eng::Renderer> attachedRenderer;
    // Above 0 the surface is a slab this deep behind itself as the player sees it: an eye nearer
    // to it than the camera's near plane still looks through it instead of past its edge.
    float depth = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    // Puts the slab behind the surface as the player's camera sees it this frame.
    void PlaceSlab();
};

}  // namespace Orvan::Kel::Portal
