/*
 * Eases the view height by a clamped share of the remaining gap each frame, so at speed 25 a 0.02
 * s frame closes half of it.
 */
#include "game/player/CameraHeight.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Orvan::Kel::FPS {

void CameraHeight::Start() {
    if (characterController) height = characterController->height();
}

void CameraHeight::Update() {
    if (!characterController) return;
    height += (characterController->height() * 0.9f - height) * eng::Mathf::Clamp01(interpolationSpeed * eng::Time::deltaTime());
    transform().SetLocalPosition({0, height, 0});
}

}  // namespace Orvan::Kel::FPS
