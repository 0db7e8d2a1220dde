#pragma once
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Key-framed local pose of one child transform over a state's normalised time (0..1).
// Keys are sorted by time; a property without keys is left to the layers below.
class PoseTrack {
public:
    struct VectorKey {
        float time;
        Vector3 value;
    };
    struct RotationKey {
        float time;
        Quaternion value;
    };

    std::string path;  // relative to the animator's object, "Body/Arm L"
    std::vector<VectorKey> positionKeys;
    std::vector<RotationKey> rotationKeys;
    std::vector<VectorKey> scaleKeys;

    // Linear between keys, held outside them; allocation free.
    static Vector3 Sample(const std::vector<VectorKey>& keys, float time);
    static Quaternion Sample(const std::vector<RotationKey>& keys, float time);
};

}  // namespace eng
