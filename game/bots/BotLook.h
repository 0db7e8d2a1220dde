#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Orvan::Kel::FPS {

class BotController;

// Turns a bot's body smoothly towards the heading its controller wants, yaw only.
class BotLook : public eng::Component {
public:
    eng::Vector2 sensitivity{1, 1};
    eng::Vector2 yClamp{-60, 60};
    bool smooth = false;
    float interpolationSpeed = 25;
    eng::Quaternion rotationCharacter;
    eng::Ref<eng::Transform> targetTrans;
    eng::Ref<BotController> controller;

    void Start() override;
    void LateUpdate() override;
    eng::Quaternion Clamp(eng::Quaternion rotation) const;
};

}  // namespace Orvan::Kel::FPS
