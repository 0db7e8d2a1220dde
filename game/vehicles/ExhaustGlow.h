#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

class FlightController;

// The jet's exhaust: a glow that stretches with the throttle and goes out with the engine.
class ExhaustGlow : public eng::Component {
public:
    eng::Ref<FlightController> flight;
    eng::Ref<eng::Transform> glow;
    eng::Vector3 fullScale{1, 1, 1};  // at full power; half power is half as long
    void Update() override;
};

}  // namespace Orvan::Kel::FPS
