#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class WheelCollider;
}

namespace Orvan::Kel::FPS {

// Puts a visible wheel where its collider's wheel is: on the suspension, steered and spinning.
class WheelModel : public eng::Component {
public:
    eng::Ref<eng::WheelCollider> wheel;

    void LateUpdate() override;
};

}  // namespace Orvan::Kel::FPS
