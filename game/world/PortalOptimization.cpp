/*
 * Switches a portal view's rendering from two sources: the transition's open and close events, and
 * a culling group that reports when a sphere at the portal enters or leaves the camera's sight.
 * Either may change first, so each handler checks the other's state before it starts rendering.
 * Both subscriptions last from OnEnable to OnDisable.
 */
#include "game/world/PortalOptimization.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"

namespace Orvan::Kel::Portal {

void PortalOptimization::OnEnable() {
    if (!cullCamera) {
        // The fallback is stored, so later enables neither search nor warn again while that camera
        // lives.
        cullCamera = eng::Camera::main();
        eng::Log::Warning("No cull camera on ", gameObject().name, ": the main camera is used");
    }
    visibility_ = std::make_unique<eng::CullingGroup>();
    visibility_->targetCamera = cullCamera;
    const eng::BoundingSphere sphere{transform().position(), cullRadius};
    visibility_->SetBoundingSpheres({&sphere, 1});
    visibility_->onStateChanged = [this](const eng::CullingGroupEvent& event) {
        // With culling off, sight changes are ignored and opening and closing alone decide.
        if (!frustumCulling) return;
        isVisible = event.isVisible;
        const PortalTransition* transition = portalTransition.get();
        Render(event.isVisible && transition && transition->IsPortalOpened());
    };
    if (PortalTransition* transition = portalTransition.get()) {
        transition->OnPortalOpen.Add(this, [this] { Open(); });
        transition->OnPortalClose.Add(this, [this] { Close(); });
        // Only the closed case is settled here; for an open portal the view is left as it is until
        // an event comes.
        if (!transition->IsPortalOpened()) Render(false);
    }
}

void PortalOptimization::OnDisable() {
    if (PortalTransition* transition = portalTransition.get()) {
        transition->OnPortalOpen.Remove(this);
        transition->OnPortalClose.Remove(this);
    }
    // The callback captures this object, so the group must not outlive the enabled state.
    visibility_.reset();
}

void PortalOptimization::LateUpdate() {
    if (visibility_) visibility_->SetBoundingSphere(0, {transform().position(), cullRadius});
}

void PortalOptimization::Open() {
    // A portal opening while already in sight causes no change of visibility, so the group is
    // asked directly.
    if (!frustumCulling || (visibility_ && visibility_->IsVisible(0))) Render(true);
}

void PortalOptimization::Close() { Render(false); }

void PortalOptimization::Render(bool on) {
    PortalView* view = portalView.get();
    if (!view) return;
    if (on) view->StartRendering();
    else view->StopRendering();
}

}  // namespace Orvan::Kel::Portal
