#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/world/IPortal.h"

namespace eng {
class Camera;
class Texture;
}  // namespace eng

namespace Orvan::Kel::Portal {

class PortalTransition;

enum class PortalViewResolution { Low = 256, Medium = 512, High = 1024, VeryHigh = 2048 };

// What lies beyond the partner, rendered into a texture by a second camera that stands to the
// partner as the player's camera stands to this portal. Also the placeable face of a see-through
// portal.
class PortalView : public FPS::IPortal {
public:
    eng::Event<> OnRenderTextureChanged;
    eng::Ref<eng::Camera> playerCamera;  // the main camera when not wired
    eng::Ref<eng::Camera> portalViewCamera;
    PortalViewResolution portalViewResolution = PortalViewResolution::High;
    eng::Ref<eng::Transform> portalRoot1;  // this portal's frame
    eng::Ref<eng::Transform> portalRoot2;  // the partner's, turned to look out of it
    eng::Ref<PortalTransition> portalTransition;
    eng::Vector3 portalNormal;

    const std::shared_ptr<eng::Texture>& RenderTexture() const { return renderTexture_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartRendering();
    void StopRendering();
    // The camera the player sees through.
    eng::Camera* PlayerCamera() const;

    void OpenPortal() override {}
    void ClosePortal() override {}
    void MovePortal(const eng::RaycastHit& hit) override;

private:
    // Stands the view camera to the partner as the player's camera stands to this portal.
    void Follow();

    std::shared_ptr<eng::Texture> renderTexture_;
};

}  // namespace Orvan::Kel::Portal
