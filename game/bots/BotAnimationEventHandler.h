#pragma once
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class BotController;

// Hands the animation events of a bot's animated model to its controller.
class BotAnimationEventHandler : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Ref<BotController> controller;

    void Awake() override;
    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace Orvan::Kel::FPS
