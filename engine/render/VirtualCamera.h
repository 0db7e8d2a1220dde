#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Transform;

// A camera pose that a CameraBrain may copy onto the real camera. The live one is the
// enabled virtual camera with the highest priority; on a tie the one enabled last wins.
//
// Pose: with a follow target the camera takes the target's position (plus followOffset in the
// target's axes) and rotation, otherwise its own transform's; a look-at target then turns it
// to face the target.
class VirtualCamera : public Component {
public:
    ~VirtualCamera() override;
    void OnEnable() override;
    void OnDisable() override;

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset;
    float fieldOfView = 60.0f;

    // Raises this camera above every other enabled one (like enabling it last).
    void MoveToTopOfPrioritySubqueue();

    Vector3 PosePosition() const;
    Quaternion PoseRotation() const;

    static VirtualCamera* Live();
    static const std::vector<VirtualCamera*>& all();

private:
    std::uint64_t activation_ = 0;
};

} // namespace eng
