/*
 * Switches between the scene's virtual cameras and drives the current look once a frame. Awake
 * publishes the instance and finds the effects profile, which Start then needs when it applies the
 * HD setting. Start also takes the look from the player, if there is one.
 */
#include "game/player/CameraController.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PrefInfo.h"
#include "game/player/CameraLookInf.h"
#include "game/player/PlayerController.h"

namespace Orvan::Kel::FPS {

void CameraController::Awake() {
    instance = this;
    if (isHome) return;
    if (auto* volume = eng::FindObjectOfType<eng::PostProcessVolume>()) profile = volume->profile;
}

void CameraController::Start() {
    if (PlayerController* player = PlayerController::instance.get()) {
        playerCamLook = player->GetComponent<CameraLookInf>();
        currentCamLook = playerCamLook;
    }
    PostProcessing(PrefInfo::IsOn(PrefInfo::HD));
}

void CameraController::LateUpdate() {
    // Runs in the late update, so that the motion appliers, ordered after it, add their offsets to
    // the finished look.
    if (CameraLookInf* look = currentCamLook.get()) look->UpdateCamLook();
}

eng::VirtualCamera* CameraController::VirtualCameraOf(CamType camType) const {
    auto it = vCams.find(camType);
    return it == vCams.end() ? nullptr : it->second.get();
}

void CameraController::ActiveCam(CamType camType, eng::Transform* t) {
    // Everything goes dark before the lookup, so a mode without a camera leaves none active.
    for (auto& [type, camera] : vCams)
        if (camera) camera->gameObject().SetActive(false);
    eng::VirtualCamera* camera = VirtualCameraOf(camType);
    if (!camera) return;
    camera->gameObject().SetActive(true);
    camera->follow = t;
    // A target without an aim of its own must not keep the last one's: the view would stare
    // at the vehicle left behind.
    camera->lookAt = t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

void CameraController::PostProcessing(bool isOn) {
    // The profile is also null when Awake found no volume in the scene.
    if (isHome || !profile) return;
    profile->vignette.enabled = isOn;
}

}  // namespace Orvan::Kel::FPS
