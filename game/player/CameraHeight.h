#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"

namespace Orvan::Kel::FPS {

// Keeps the camera anchor at 90 % of the capsule's height, so crouching lowers the view within
// a few frames.
class CameraHeight : public eng::Component {
public:
    eng::Ref<eng::CharacterController> characterController;  // optional
    float interpolationSpeed = 25;
    float height = 0;

    void Start() override;
    void Update() override;
};

}  // namespace Orvan::Kel::FPS
