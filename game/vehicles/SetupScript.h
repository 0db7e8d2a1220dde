#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class TankCameraController;
class TankEngineController;

// Points each vehicle camera rig at its vehicle on the first frame, so a rig and the vehicle it
// follows can be built apart. Each pair is wired only when both of its ends are set.
class SetupScript : public eng::Component {
public:
    eng::Ref<TankEngineController> tankEngineController;
    eng::Ref<TankCameraController> tankCameraController;

    void Start() override;
};

}  // namespace Orvan::Kel::FPS
