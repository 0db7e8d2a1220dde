#pragma once
#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The animator's showcase: a jointed character walks a loop, throws a punch and falls, over and
// over, with footsteps, the blow and the fall heard through its own audio source.
// Adds it to the scene list under the name "AnimDemo".
void RegisterAnimDemoScene();

// The demo character's handlers for its animation events: each one plays its sound and is
// counted, so a run can tell what was heard.
class AnimDemoCharacter : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Ref<eng::AudioSource> voice;
    int footsteps = 0;
    int blows = 0;
    int hurts = 0;
    int falls = 0;

    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};
