#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

// The sprockets or idlers: wheels that carry no weight and only turn with the road wheel they
// copy, summing the turn that the tracks' tread scrolls by.
class TankDumpWheelGroup : public eng::Component {
public:
    eng::Ref<eng::Transform> wheelLeft, wheelRight;  // the left one faces outward, turned half round
    eng::Ref<eng::Rigidbody> replicateWheelLeft, replicateWheelRight;
    float radiusRatio = 1;  // the copied wheel's radius over this one's
    float scrollLeft = 0, scrollRight = 0;  // degrees turned

    void FixedUpdate() override;
};

}  // namespace Orvan::Kel::FPS
