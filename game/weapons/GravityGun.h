#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/weapons/Gun.h"

namespace eng {
class LineRenderer;
class Rigidbody;
}  // namespace eng

namespace Orvan::Kel::FPS {

class Controller;

// The sandbox's tool: an attack places the item bar's choice where the view points, the special
// move carries a loose body on a jointed point in front of the view until it is let go.
class GravityGun : public Gun {
public:
    static constexpr float RANGE = 1000;
    // Raised on grab (true) and release (false): the HUD shows its rotate control meanwhile.
    static inline eng::Event<bool> onDragging;

    eng::Ref<eng::Rigidbody> dragRb;
    eng::Ref<eng::LineRenderer> line;
    eng::Ref<eng::ParticleSystem> headEffect;
    eng::Ref<eng::Transform> dragPoint;  // carries a kinematic body and the fixed joint
    eng::Ref<eng::Transform> headPoint;
    bool isSpecial = false;
    bool isShowEffect = false;
    eng::Vector3 targetLinePos;
    bool isKinematic = false;

    void SetUp(WeaponHolder* holder, bool isRefresh) override;
    void Attack(float spreedMultiplier) override;
    void EndAttack() override;
    void Special() override;
    void CancelSpecial() override;
    void LateUpdate() override;
    // A switch or a hide ends the carry: the next weapon would never hear the release.
    void OnDisable() override;

private:
    void StopBeam();
    void ShowBeam();

    eng::Ref<Controller> frozen_;  // the carried bot, still until released
};

}  // namespace Orvan::Kel::FPS
