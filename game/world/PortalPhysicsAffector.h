#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/LayerMask.h"

namespace eng {
class Collider;
}

namespace Orvan::Kel::Portal {

class PortalTransition;

// Bodies near a portal feel it: pushed away as it opens, pulled in as it closes, less the further
// they are, as the curve says.
class PortalPhysicsAffector : public eng::Component {
public:
    eng::LayerMask physicMask = eng::LayerMask::Everything();
    float radius = 3;
    float force = 400;
    eng::AnimationCurve distanceCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);  // normalised distance to factor
    eng::Ref<PortalTransition> portalTransition;
    bool applyForceToClosetPointOnCollider = false;

    void Start() override;
    void OnDestroy() override;

    // +1 pushes, -1 pulls.
    void Affect(float sign);

private:
    std::vector<eng::Collider*> near_;
};

}  // namespace Orvan::Kel::Portal
