/*
 * Yaws the object toward the main camera, ignoring height differences.
 */
#include "content/sandbox/FaceCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void FaceCamera::LateUpdate() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Vector3 toCamera = camera->transform().position() - transform().position();
    toCamera.y = 0;
    // Directly above or below, the flattened vector has no direction, so the last rotation stays.
    if (toCamera.sqrMagnitude() < 1e-4f) return;
    transform().SetRotation(eng::Quaternion::LookRotation(toCamera));
}
