#include "game/core/QuaternionExtension.h"

eng::Quaternion QuaternionExtension::ShortestRotation(eng::Quaternion a, eng::Quaternion b) {
    if (eng::Quaternion::Dot(a, b) < 0) a = {-a.x, -a.y, -a.z, -a.w};
    // Unit quaternions only, so the conjugate is the inverse.
    const eng::Quaternion inverse{-a.x, -a.y, -a.z, a.w};
    return b * inverse;
}
