#pragma once
#include "engine/physics/Joint.h"

namespace eng {

// Holds the connected body at the relative pose it had when connected; used to carry a body.
class FixedJoint : public Joint {
public:
    FixedJoint() : Joint(Kind::Fixed) {}
};

}  // namespace eng
