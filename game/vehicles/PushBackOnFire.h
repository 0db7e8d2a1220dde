#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

class TankGun;

// The cannon's recoil: every shot pushes the tank at the gun along the barrel by `force` (negative
// rocks it back) and kicks `pushBackTransform` by `pushBackOffset`, out and home again as
// `pushBackCurve` runs from 0 over `pushBackDuration`.
class PushBackOnFire : public eng::Component {
public:
    float force = 0;  // N for one physics step, along the fire point's forward axis
    eng::Ref<TankGun> gun;
    eng::Ref<eng::Rigidbody> targetRigidbody;
    eng::Ref<eng::Transform> pushBackTransform;
    eng::Vector3 pushBackOffset;
    eng::AnimationCurve pushBackCurve;
    float pushBackDuration = 0.3f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnFire();

private:
    eng::Vector3 rest_;  // where the kick starts from, so shots in quick succession do not creep
};

}  // namespace Orvan::Kel::FPS
