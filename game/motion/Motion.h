#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

class MotionApplier;

// One procedural motion of a transform. Its applier ticks it once a frame, after every
// per-frame update, and adds its offsets, weighted by `alpha`, to the transform.
class Motion : public eng::Component {
public:
    float alpha = 1;
    eng::Ref<MotionApplier> motionApplier;  // configured, else the one on this object

    float Alpha() const { return alpha; }

    // Subscribes to the applier; a derived Awake calls this first.
    void Awake() override;

    virtual void Tick() = 0;
    virtual eng::Vector3 GetLocation() = 0;     // metres
    virtual eng::Vector3 GetEulerAngles() = 0;  // degrees
};

}  // namespace Orvan::Kel::FPS
