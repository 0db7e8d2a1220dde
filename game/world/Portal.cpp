#include "game/world/Portal.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundHandler.h"
#include "game/player/MovementComponent.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::FPS {

void Portal::OpenPortal() {
    if (eng::Animator* animator = portalAnimator.get()) animator->Play(openPortalAnimation, 0, 0);
    if (auto* crossing = transition.get()) crossing->OpenPortal();
    Play(openClip);
}

void Portal::ClosePortal() {
    if (eng::Animator* animator = portalAnimator.get()) animator->Play(closePortalAnimation, 0, 0);
    if (auto* crossing = transition.get()) crossing->ClosePortal();
    Play(closeClip);
}

// In world space: a portal may hang under a parent, and the hit is a world point. An open one
// closes where it stood first, so what is near there is pulled in before it opens elsewhere.
void Portal::MovePortal(const eng::RaycastHit& hit) {
    isOpen = true;
    gameObject().SetActive(true);
    if (auto* state = transition.get()) state->ClosePortal();
    transform().SetPositionAndRotation(hit.point + hit.normal * spawnRate, eng::Quaternion::LookRotation(hit.normal));
    OpenPortal();
}

// A body's colliders may sit on its children: the body travels, not the collider.
void Portal::OnTriggerEnter(eng::Collider& entering) {
    eng::Rigidbody* body = entering.attachedRigidbody();
    Teleport(body ? body->gameObject() : entering.gameObject());
}

bool Portal::Teleport(eng::GameObject& traveller) {
    Portal* exit = other.get();
    // Whatever just came out here is not sent straight back: it would bounce between the two
    // every step, a character's speed doubling each pass.
    if (!exit || !exit->isOpen || eng::Time::time() < disableTimer) return false;
    const eng::Vector3 dir = exit->transform().forward().normalized();
    if (MovementComponent* movement = traveller.GetComponent<MovementComponent>())
        movement->SetVelocity(movement->Velocity() + dir * movement->Velocity().magnitude());
    else if (eng::Rigidbody* body = traveller.GetComponent<eng::Rigidbody>())
        body->SetVelocity(dir * body->velocity().magnitude());
    else
        return false;
    traveller.transform().SetPosition(exit->transform().position() + dir * xRate);
    exit->disableTimer = eng::Time::time() + delay;
    exit->Play(exit->passClip);
    return true;
}

void Portal::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (SoundHandler* sound = soundHandler.get(); sound && clip) sound->PlaySFX(clip.get(), 1);
}

void PortalAnimEventHandler::OnOpen() {
    if (Portal* handled = portal.get()) handled->isOpen = true;
}

void PortalAnimEventHandler::OnClose() {
    if (Portal* handled = portal.get()) handled->isOpen = false;
}

void PortalAnimEventHandler::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName == "OnOpen") OnOpen();
    else if (event.functionName == "OnClose") OnClose();
}

}  // namespace Orvan::Kel::FPS
