#pragma once
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/VirtualCamera.h"
#include "game/player/CamType.h"

namespace Orvan::Kel::FPS {

class CameraLookInf;

// The scene's camera switcher: one virtual camera per camera mode, exactly one of them live,
// following the object it was pointed at; turns the current look after every other update and
// switches the vignette with the "HD" setting.
class CameraController : public eng::Component {
public:
    static inline eng::Ref<CameraController> instance;

    std::map<CamType, eng::Ref<eng::VirtualCamera>> vCams;
    eng::Ref<eng::Camera> cameraWorld;  // aiming rays start here
    eng::Ref<eng::Camera> cameraDepth;  // draws the held weapon
    eng::Ref<CameraLookInf> playerCamLook;
    eng::Ref<CameraLookInf> currentCamLook;
    std::shared_ptr<eng::PostProcessProfile> profile;
    bool isHome = false;  // the home scene's controller leaves the screen effects alone

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Follows `t` and aims at its first child; a target without children is looked along.
    void ActiveCam(CamType camType, eng::Transform* t);
    void PostProcessing(bool isOn);
    eng::VirtualCamera* VirtualCameraOf(CamType camType) const;
};

}  // namespace Orvan::Kel::FPS
