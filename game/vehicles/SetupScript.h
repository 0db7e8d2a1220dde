#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class MBCCamera;
class MBCUIController;
class MotorBikeController;
class TankCameraController;
class TankEngineController;

// Points each vehicle camera rig at its vehicle on the first frame, so a rig and the vehicle it
// follows can be built apart. Each pair is wired only when both of its ends are set. The bike is
// only pointed at: it starts when the player gets on, not with the scene.
class SetupScript : public eng::Component {
public:
    eng::Ref<TankEngineController> tankEngineController;
    eng::Ref<TankCameraController> tankCameraController;
    eng::Ref<MotorBikeController> bikeController;
    eng::Ref<MBCCamera> bikeCamera;
    eng::Ref<MBCUIController> mbcUIController;  // the HUD's, found when not set

    void Start() override;

private:
    void SetUpBike();
};

}  // namespace Orvan::Kel::FPS
