#pragma once
#include "engine/core/Ref.h"
#include "game/bots/BotMovementBase.h"

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

// A bot body moved straight by its rigid body, with no paths; bots give it no move axis, so it
// holds its place.
class MovementBot : public BotMovementBase {
public:
    eng::Ref<eng::Rigidbody> rb;

    void Start() override;
    void UpdateGrounded() override;
    void UpdateMovement() override;
    bool Sprint(bool isPress) override;
};

}  // namespace Orvan::Kel::FPS
