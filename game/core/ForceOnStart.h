#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Gives its object's rigid body one push on its first frame: a force in world axes, then one in
// the body's own axes, both over the next physics step.
class ForceOnStart : public eng::Component {
public:
    eng::Vector3 force;
    eng::Vector3 relativeForce;

    void Start() override;
};
