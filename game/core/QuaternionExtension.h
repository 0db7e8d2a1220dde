#pragma once
#include "engine/math/Quaternion.h"

class QuaternionExtension {
public:
    // The rotation r with r * a == b, taken the short way round.
    static eng::Quaternion ShortestRotation(eng::Quaternion a, eng::Quaternion b);
};
