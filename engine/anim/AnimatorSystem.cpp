/*
 * Passes the frame's delta time to one static call covering all animators.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace eng {

void AnimatorSystem::AfterUpdate() { Animator::AdvanceAll(Time::deltaTime()); }

}  // namespace eng
