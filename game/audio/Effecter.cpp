/*
 * Starts, places and stops one pooled particle effect. The Active variants set position, rotation
 * or scale first and then share the plain Active, which enables the object, plays the particles
 * and sounds the clip through a child handler. Whether the effect is free again is read from the
 * particle system, not from the isUsing flag.
 */
#include "game/audio/Effecter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundHandler.h"

bool Effecter::IsUsing() const {
    // Checked first, so such an effect counts as free even in mid-play.
    if (isUsingImmediately) return false;
    return par && par->isPlaying();
}

void Effecter::Update() {
    if (followedTarget && par && par->isPlaying()) transform().SetPosition(FollowedPosition());
}

Effecter& Effecter::Active() {
    gameObject().SetActive(true);
    isUsing = true;
    if (par) par->Play();
    // The handler is looked up among the children on each activation; without one the effect is
    // silent.
    if (SoundHandler* sound = GetComponentInChildren<SoundHandler>()) sound->PlaySFX(Clip(), 1);
    return *this;
}

Effecter& Effecter::Active(eng::Vector3 pos) {
    transform().SetPosition(pos);
    return Active();
}

Effecter& Effecter::Active(eng::Vector3 pos, eng::Vector3 direction) {
    transform().SetPositionAndRotation(pos, eng::Quaternion::LookRotation(direction, eng::Vector3::right));
    return Active();
}

Effecter& Effecter::Active(eng::Vector3 pos, float size) {
    transform().SetPosition(pos);
    Scale(size);
    return Active();
}

Effecter& Effecter::ActiveLocalPos(eng::Vector3 pos, eng::Vector3 direction, eng::Vector3 rot) {
    transform().SetLocalPosition(pos);
    // Here `direction` is applied as the local scale, not as a facing.
    transform().SetLocalScale(direction);
    transform().SetLocalEulerAngles(rot);
    return Active();
}

Effecter& Effecter::ActiveLocalPos(eng::Vector3 pos, eng::Vector3 direction) {
    transform().SetLocalPosition(pos);
    transform().SetLocalScale(direction);
    return Active();
}

Effecter& Effecter::Active(eng::Vector3 pos, eng::Vector3 direction, eng::Vector3 rot) {
    transform().SetPosition(pos);
    transform().SetLocalScale(direction);
    transform().SetLocalEulerAngles(rot);
    return Active();
}

void Effecter::Scale(float multi) {
    // Scales the particle system's transform, which may belong to another object than this one.
    if (par) par->transform().SetLocalScale({multi, multi, multi});
}

void Effecter::SetColor(eng::Color color) {
    if (par) par->main.startColor = color;
}

// While particles play and a target is followed, the next Update overwrites this position.
void Effecter::ChangePosition(eng::Vector3 pos) { transform().SetPosition(pos); }

void Effecter::Clear() {
    isUsing = false;
    if (par) par->Clear();
}

void Effecter::Stop() {
    isUsing = false;
    if (par) par->Stop();
}

void Effecter::ImediatelyStop() {
    isUsing = false;
    // Disabling the object also triggers OnDisable in the base, which drops the followed target
    // shortly after.
    gameObject().SetActive(false);
}

void Effecter::ResetLocalRotation() { transform().SetLocalEulerAngles({0, 0, 0}); }

void Effecter::SetParentNew(eng::Transform* p) { transform().SetParent(p); }
