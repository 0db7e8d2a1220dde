/*
 * Lets a pooled effect follow a moving object without being parented to it. SetParent stores the
 * target and an anchor in its local space, Update turns that anchor back into a world position,
 * and ClearParent ends the link.
 */
#include "game/audio/EffectAbstract.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float CLEAR_PARENT_DELAY = 0.1f;
}

void EffectAbstract::Hide() { gameObject().SetActive(false); }
void EffectAbstract::SetActive() { gameObject().SetActive(true); }

void EffectAbstract::Deactive() {
    gameObject().SetActive(false);
    isUsing = false;
}

void EffectAbstract::Initialise() {
    // Captured once, because later uses may find the effect already rescaled.
    if (!initialised_) {
        initialised_ = true;
        t = &transform();
        parent = transform().parent();
        defaultScale = transform().localScale();
    }
    ClearParent();
}

void EffectAbstract::ClearParent() {
    followedTarget = nullptr;
    // Before Initialise has run, t is empty and no scale has been captured, so nothing is
    // restored.
    if (parent && t) t->SetLocalScale(defaultScale);
}

EffectAbstract& EffectAbstract::SetParent(eng::Transform& target, eng::Vector3 pos) {
    Initialise();
    followedTarget = &target;
    localPosFollow = target.InverseTransformPoint(pos);
    return *this;
}

// Needs a followed target; Update returns early without one.
eng::Vector3 EffectAbstract::FollowedPosition() const { return followedTarget->TransformPoint(localPosFollow); }

void EffectAbstract::Update() {
    if (!followedTarget) return;
    transform().SetPosition(FollowedPosition());
    transform().SetEulerAngles(followedTarget->eulerAngles());
}

void EffectAbstract::OnDisable() { Invoke([this] { ClearParent(); }, CLEAR_PARENT_DELAY); }
