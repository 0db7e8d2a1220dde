#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class VirtualCamera;

// Sits on the real camera and hands it the live virtual camera's pose and lens. The render
// system runs it after every LateUpdate and before drawing. A change of live camera cuts,
// unless defaultBlendTime is above zero: then position, rotation and field of view ease over
// that many seconds from where the camera was.
class CameraBrain : public Component {
public:
    ~CameraBrain() override;
    void OnEnable() override;
    void OnDisable() override;

    float defaultBlendTime = 0.0f;

    VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    bool isBlending() const { return blendElapsed_ < blendDuration_; }

    // Called by the render system each frame.
    void ManualUpdate(float deltaTime);
    static const std::vector<CameraBrain*>& all();

private:
    Ref<VirtualCamera> live_;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    float fromFieldOfView_ = 60.0f;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

} // namespace eng
