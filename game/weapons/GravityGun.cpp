/*
 * Drives one beam for two uses: an attack casts along the holder's view and spawns at the hit
 * point, while the special grabs the body it hits and hangs it on a fixed joint. `isSpecial` marks
 * a carry, and CancelSpecial gives back what Special took from the body, joint and bot, also when
 * LateUpdate finds the body gone or the gun is disabled. `isShowEffect` tells LateUpdate to keep
 * the line's ends in place.
 */
#include "game/weapons/GravityGun.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundHandler.h"
#include "game/characters/Controller.h"
#include "game/characters/Entity.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

namespace {

// False without an owner or a view, as well as when nothing on the mask lies within RANGE.
bool CastFromView(const WeaponHolder* owner, eng::LayerMask mask, eng::RaycastHit& hit) {
    const eng::Transform* view = owner ? owner->AimTransform() : nullptr;
    return view && eng::Physics::Raycast(view->position(), view->forward(), hit, GravityGun::RANGE, mask);
}

bool IsOwnBody(const WeaponHolder* owner, const eng::RaycastHit& hit) {
    const Entity* self = owner ? owner->HolderEntity() : nullptr;
    return self && hit.collider && hit.collider->transform().IsChildOf(self->transform());
}

}  // namespace

void GravityGun::SetUp(WeaponHolder* holder, bool isRefresh) {
    Gun::SetUp(holder, isRefresh);
    StopBeam();
}

// Firing is played before the cast, so a miss still fires and ends with the clip; a hit on the
// holder's own body spawns nothing and leaves before the clip.
void GravityGun::Attack(float) {
    PlayFire();
    GameController* game = GameController::instance.get();
    eng::RaycastHit hit;
    if (game && CastFromView(owner, game->spawnLayers, hit)) {
        if (IsOwnBody(owner, hit)) {
            eng::Log::Error("hit body");
            return;
        }
        targetLinePos = hit.point;
        ShowBeam();
        if (eng::ParticleSystem* glow = headEffect.get()) glow->Play();
        game->Spawn(hit.point);
    }
    PlayClip(Data()->shotClip, 1);
}

void GravityGun::EndAttack() {
    isAttacking = false;
    // During a carry the beam stays up until CancelSpecial.
    if (!isSpecial) StopBeam();
}

void GravityGun::Special() {
    GameController* game = GameController::instance.get();
    eng::RaycastHit hit;
    if (isSpecial || !game || !CastFromView(owner, game->dragableLayer, hit)) return;
    eng::Rigidbody* body = hit.rigidbody;
    eng::Transform* point = dragPoint.get();
    // Runs before the null checks, so a hit on something without a rigidbody reports null as
    // carried.
    if (owner) owner->SetCarried(body, point);
    if (!body || !point) return;
    dragRb = body;
    if (SoundHandler* sound = soundHandler.get(); sound && Data()->specialClip)
        sound->PlayLoop(Data()->specialClip.get(), 1);
    if (eng::ParticleSystem* glow = headEffect.get()) glow->Play();

    // Saved before the body is made dynamic below, since CancelSpecial puts this value back.
    isKinematic = body->isKinematic();
    // The point takes the body's pose before the joint connects, so the grab itself doesn't pull
    // the body out of place.
    point->SetPositionAndRotation(body->transform().position(), body->transform().rotation());
    if (auto* joint = point->GetComponent<eng::FixedJoint>()) joint->SetConnectedBody(body);
    point->gameObject().SetActive(true);

    body->SetUseGravity(false);
    isSpecial = true;
    ShowBeam();
    body->SetIsKinematic(false);
    onDragging.Invoke(true);
    if (const Entity* carried = body->GetComponent<Entity>()) {
        if (Controller* bot = carried->controller.get()) {
            bot->Freeze();
            frozen_ = bot;
        }
    }
}

// Released where it is: the joint's pull is the only throw.
void GravityGun::CancelSpecial() {
    eng::Rigidbody* body = dragRb.get();
    // A second call does nothing. With a carry on, `body` can still be null because the held
    // object is gone; the sound, joint, bot and beam are released all the same.
    if (!isSpecial) return;
    if (SoundHandler* sound = soundHandler.get()) sound->StopLoop();
    if (eng::ParticleSystem* glow = headEffect.get()) glow->Stop();
    if (eng::Transform* point = dragPoint.get()) {
        if (auto* joint = point->GetComponent<eng::FixedJoint>()) joint->SetConnectedBody(nullptr);
        point->gameObject().SetActive(false);
    }
    if (Controller* bot = frozen_.get()) bot->UnFreeze();
    frozen_.reset();
    onDragging.Invoke(false);
    if (body) {
        body->SetUseGravity(true);
        body->SetIsKinematic(isKinematic);
    }
    dragRb.reset();
    if (owner) owner->SetCarried(nullptr, dragPoint.get());
    isSpecial = false;
    StopBeam();
}

void GravityGun::LateUpdate() {
    // What it holds can leave the world under it: undone, cleared, loaded over, dead.
    if (const eng::Rigidbody* held = dragRb.get(); isSpecial && (!held || !held->gameObject().activeInHierarchy()))
        CancelSpecial();
    eng::LineRenderer* beam = line.get();
    const eng::Transform* head = headPoint.get();
    if (!isShowEffect || !beam || !head) return;
    const eng::Rigidbody* body = dragRb.get();
    beam->SetPosition(0, head->position());
    // Follows the body while carrying, else stays on the last spawn point.
    beam->SetPosition(1, body ? body->transform().position() : targetLinePos);
}

// CancelSpecial returns at once when nothing is carried, so EndAttack is needed to take down a
// plain attack's beam.
void GravityGun::OnDisable() {
    CancelSpecial();
    EndAttack();
}

void GravityGun::ShowBeam() {
    isShowEffect = true;
    if (eng::LineRenderer* beam = line.get()) beam->gameObject().SetActive(true);
}

void GravityGun::StopBeam() {
    isShowEffect = false;
    if (eng::ParticleSystem* glow = headEffect.get()) glow->Stop();
    if (eng::LineRenderer* beam = line.get()) beam->gameObject().SetActive(false);
}

}  // namespace Orvan::Kel::FPS
