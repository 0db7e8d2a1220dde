/*
 * Answers each shot of a TankGun with a force on a rigid body, applied at the gun's position along
 * its fire point, and a tweened kick of one transform from its rest position.
 */
#include "game/vehicles/PushBackOnFire.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Tween.h"
#include "game/vehicles/TankGun.h"

namespace Orvan::Kel::FPS {

void PushBackOnFire::Awake() {
    if (!gun) gun = GetComponent<TankGun>();
    if (TankGun* cannon = gun.get()) cannon->OnFire.Add(this, [this] { OnFire(); });
}

void PushBackOnFire::Start() {
    if (pushBackTransform) rest_ = pushBackTransform->localPosition();
}

void PushBackOnFire::OnDestroy() {
    if (TankGun* cannon = gun.get()) cannon->OnFire.Remove(this);
}

void PushBackOnFire::OnFire() {
    const TankGun* cannon = gun.get();
    if (!cannon) return;
    if (eng::Rigidbody* body = targetRigidbody.get(); body && cannon->firePoint)
        body->AddForceAtPosition(cannon->firePoint->forward() * force, cannon->transform().position());
    eng::Transform* kicked = pushBackTransform.get();
    if (!kicked) return;
    // A shot during a running kick ends that tween and starts again from rest_, so quick shots do
    // not add up their offsets.
    eng::Tweens::Kill(kicked);
    kicked->SetLocalPosition(rest_);
    eng::Tweens::LocalMove(*kicked, rest_ + pushBackOffset, pushBackDuration).SetEase(pushBackCurve).SetLink(*this);
}

}  // namespace Orvan::Kel::FPS
