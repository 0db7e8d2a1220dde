#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::FPS {

class BotController;

// Feeds a bot's animator: running while it moves, dead once its hit points are gone.
class BotAnimControl : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<BotController> controller;

    void Awake() override;
    virtual void UpdateAnimator();
    void CrossFade(std::string_view state, float seconds, std::string_view layer);
};

}  // namespace Orvan::Kel::FPS
