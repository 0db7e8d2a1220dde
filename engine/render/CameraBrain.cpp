/*
 * Copies the live virtual camera's pose and field of view onto this object each update, easing
 * over from the old view when the live one changes. The blend state is the starting view plus
 * elapsed and total time, and a cut is simply a blend of zero length.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/VirtualCamera.h"

namespace eng {

CameraBrain::~CameraBrain() { Registry<CameraBrain>::Remove(this); }
void CameraBrain::OnEnable() { Registry<CameraBrain>::Add(this); }
void CameraBrain::OnDisable() { Registry<CameraBrain>::Remove(this); }
const std::vector<CameraBrain*>& CameraBrain::all() { return Registry<CameraBrain>::items(); }

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        live_.reset();
        return;
    }
    Camera* camera = GetComponent<Camera>();
    Transform& pose = transform();
    if (live != live_.get()) {
        // Without a previous live camera there is nothing to ease from, so the first one cuts.
        const bool blend = live_ && defaultBlendTime > 0.0f;
        live_ = live;
        blendElapsed_ = 0.0f;
        blendDuration_ = blend ? defaultBlendTime : 0.0f;
        // Taken from the current pose, so a switch in mid-blend starts where the view is now,
        // without a jump.
        fromPosition_ = pose.position();
        fromRotation_ = pose.rotation();
        fromFieldOfView_ = camera ? camera->fieldOfView : live->fieldOfView;
    } else if (isBlending()) {
        blendElapsed_ += deltaTime;
    }
    Vector3 position = live->PosePosition();
    Quaternion rotation = live->PoseRotation();
    float fieldOfView = live->fieldOfView;
    if (isBlending()) {
        // Ease in and out, as a camera operator would.
        const float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendDuration_);
        // The end point is the live camera's pose of this frame, so a moving one is still met when
        // t reaches 1.
        position = Vector3::Lerp(fromPosition_, position, t);
        rotation = Quaternion::Slerp(fromRotation_, rotation, t);
        fieldOfView = Mathf::Lerp(fromFieldOfView_, fieldOfView, t);
    }
    pose.SetPositionAndRotation(position, rotation);
    if (camera) camera->fieldOfView = fieldOfView;
}

} // namespace eng
