#pragma once
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace eng {

// One event raised by an animator; the views stay valid during the call only.
struct AnimationEvent {
    std::string_view functionName;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string_view stringParameter;
    bool boolParameter = false;
    std::string_view stateName;
    int layer = 0;
};

// Implemented by components that answer animation events. Every receiver on the animator's own
// object hears every event and picks the names it knows, as named handlers would.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace eng
