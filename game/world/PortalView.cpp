#include "game/world/PortalView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/player/CameraController.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::Portal {

// The world camera the player sees through; the camera rig moves it, so it is looked up late.
eng::Camera* PortalView::PlayerCamera() const {
    if (eng::Camera* wired = playerCamera.get()) return wired;
    if (const FPS::CameraController* rig = FPS::CameraController::instance.get(); rig && rig->cameraWorld)
        return rig->cameraWorld.get();
    return eng::Camera::main();
}

void PortalView::OnEnable() {
    eng::Camera* view = portalViewCamera.get();
    if (!view) return;
    if (!portalRoot2 || !view->transform().IsChildOf(*portalRoot2))
        eng::Log::Info("The view camera of ", gameObject().name, " does not hang under the partner's frame");
    const int edge = static_cast<int>(portalViewResolution);
    renderTexture_ = eng::Texture::CreateRenderTarget(edge, edge);
    view->targetTexture = renderTexture_;
    view->SetEnabled(true);
    if (const eng::Camera* player = PlayerCamera()) view->SetAspect(player->aspect());
    OnRenderTextureChanged.Invoke();
    eng::RenderSystem::onCamerasPlaced.Add(this, [this] { Follow(); });
}

void PortalView::OnDisable() { eng::RenderSystem::onCamerasPlaced.Remove(this); }

void PortalView::OnDestroy() {
    if (eng::Camera* view = portalViewCamera.get()) view->targetTexture.reset();
    renderTexture_.reset();
}

// The player's pose relative to this portal, applied to the partner; the partner's surface is
// the near plane, so the wall it hangs on hides nothing. Seen from behind, a standing portal
// shows what lies behind its partner: the near plane keeps that side. Once the player's camera
// has taken this frame's pose, so the view does not trail it by a frame.
void PortalView::Follow() {
    eng::Camera* view = portalViewCamera.get();
    const eng::Camera* player = PlayerCamera();
    const eng::Transform* here = portalRoot1.get();
    const eng::Transform* there = portalRoot2.get();
    if (!view || !player || !here || !there) return;
    const eng::Transform& eye = player->transform();
    view->transform().SetPositionAndRotation(
        there->TransformPoint(here->InverseTransformPoint(eye.position())),
        there->rotation() * eng::Quaternion::Inverse(here->rotation()) * eye.rotation());
    // The texture is sampled where the surface lies on screen: both views must project alike.
    view->fieldOfView = player->fieldOfView;
    view->SetAspect(player->aspect());
    const bool fromBehind = here->InverseTransformPoint(eye.position()).z > 0;
    view->SetObliqueNearPlane(eng::Plane(fromBehind ? -there->forward() : there->forward(), there->position()));
}

void PortalView::StartRendering() {
    if (eng::Camera* view = portalViewCamera.get()) view->gameObject().SetActive(true);
}

void PortalView::StopRendering() {
    if (eng::Camera* view = portalViewCamera.get()) view->gameObject().SetActive(false);
}

// In world space and turned to the surface: a view left facing its old wall shows the wrong side.
// An open portal closes where it stood and opens where it goes, so what is near feels both.
void PortalView::MovePortal(const eng::RaycastHit& hit) {
    gameObject().SetActive(true);
    PortalTransition* transition = portalTransition.get();
    if (transition) transition->ClosePortal();
    transform().SetPositionAndRotation(hit.point, eng::Quaternion::LookRotation(hit.normal));
    portalNormal = hit.normal;
    if (transition) transition->OpenPortal();
}

}  // namespace Orvan::Kel::Portal
