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

    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
};

}  // namespace Orvan::Kel::Portal
