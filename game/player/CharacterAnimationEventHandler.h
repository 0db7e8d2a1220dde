#pragma once
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Orvan::Kel::FPS {

class HumanController;

// Sits on the animated arms and hands the clips' events to the humanoid they belong to.
class CharacterAnimationEventHandler : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Ref<HumanController> controller;

    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace Orvan::Kel::FPS
