#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Ref.h"
#include "game/world/IPortal.h"

namespace eng {
class Animator;
class AudioClip;
}  // namespace eng

class SoundHandler;

namespace Orvan::Kel::Portal {
class PortalTransition;
}

namespace Orvan::Kel::FPS {

// One of a linked pair: whatever enters its trigger comes out in front of the partner, its speed
// turned to the partner's facing. Lets things out only while open; the ends of the open and close
// animations set and clear that.
class Portal : public IPortal {
public:
    static constexpr std::string_view openPortalAnimation = "PortalOpen";
    static constexpr std::string_view closePortalAnimation = "PortalClose";

    bool isOpen = false;
    eng::Ref<Portal> other;
    float disableTimer = 0;  // game time until which arrivals here are not sent back
    float delay = 1;
    float xRate = 1.5f;       // how far in front of the exit a traveller is put
    float spawnRate = 0.1f;   // how far off the surface the portal stands
    eng::Ref<eng::Animator> portalAnimator;
    // Opened and closed with this portal, for what feels it open and close (bodies pushed and
    // pulled); it has no trigger of its own, so nothing crosses it: this portal's way is the jump.
    eng::Ref<Orvan::Kel::Portal::PortalTransition> transition;
    eng::Ref<SoundHandler> soundHandler;
    std::shared_ptr<eng::AudioClip> openClip, closeClip, passClip;

    void OpenPortal() override;
    void ClosePortal() override;
    void MovePortal(const eng::RaycastHit& hit) override;
    void OnTriggerEnter(eng::Collider& other) override;

    // Sends `traveller` out of the partner; false when it cannot go (partner closed or just used,
    // nothing to move it by).
    bool Teleport(eng::GameObject& traveller);

private:
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
};

// On the portal's animator: the open and close animations end with these events.
class PortalAnimEventHandler : public eng::Component, public eng::AnimationEventReceiver {
public:
    eng::Ref<Portal> portal;

    void OnOpen();
    void OnClose();
    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

}  // namespace Orvan::Kel::FPS
