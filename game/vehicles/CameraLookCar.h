#pragma once
#include "engine/core/Ref.h"
#include "game/player/CameraLookInf.h"

namespace Orvan::Kel::FPS {

class CarDrive;

// The car's look: a drag turns the car camera like the first-person look; after a pause without
// dragging it swings back behind the car, or ahead of it down the road while reversing.
class CameraLookCar : public CameraLookInf {
public:
    float timerAutoLook = 0;
    float timeAutoLook = 1;  // seconds without a drag before the swing back
    float autoInterpolationSpeed = 2;
    eng::Ref<CarDrive> carController;

    void UpdateCamLook() override;
};

}  // namespace Orvan::Kel::FPS
