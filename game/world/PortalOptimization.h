#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CullingGroup.h"

namespace eng {
class Camera;
}

namespace Orvan::Kel::Portal {

class PortalTransition;
class PortalView;

// Renders the view only while the portal is open and, with frustum culling, while a sphere
// around it is in sight of the player's camera.
class PortalOptimization : public eng::Component {
public:
    float cullRadius = 1.5f;
    eng::Ref<PortalView> portalView;
    eng::Ref<PortalTransition> portalTransition;
    eng::Ref<eng::Camera> cullCamera;
    bool frustumCulling = true;
    bool isVisible = false;

    void OnEnable() override;
    void OnDisable() override;
    // The sphere goes where the portal goes.
    void LateUpdate() override;

private:
    void Open();
    void Close();
    void Render(bool on);

    std::unique_ptr<eng::CullingGroup> visibility_;
};

}  // namespace Orvan::Kel::Portal
