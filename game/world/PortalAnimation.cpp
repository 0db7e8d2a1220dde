/*
 * Poses the animator once from the transition's current state, then follows its two events. The
 * handlers capture this object, so OnDestroy must remove them or the transition would call into a
 * destroyed one.
 */
#include "game/world/PortalAnimation.h"

#include "engine/anim/Animator.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::Portal {

void PortalAnimation::Start() {
    PortalTransition* transition = portalTransition.get();
    if (!transition) return;
    // Normalized time 1 is the end of the clip, so nothing visibly opens or closes at the start;
    // the events play from 0.
    Play(transition->IsPortalOpened() ? openPortalAnimation : closePortalAnimation, 1);
    transition->OnPortalOpen.Add(this, [this] { Play(openPortalAnimation, 0); });
    transition->OnPortalClose.Add(this, [this] { Play(closePortalAnimation, 0); });
}

void PortalAnimation::OnDestroy() {
    if (PortalTransition* transition = portalTransition.get()) {
        transition->OnPortalOpen.Remove(this);
        transition->OnPortalClose.Remove(this);
    }
}

void PortalAnimation::Play(std::string_view state, float normalizedTime) {
    if (eng::Animator* animator = portalAnimator.get()) animator->Play(state, 0, normalizedTime);
}

}  // namespace Orvan::Kel::Portal
