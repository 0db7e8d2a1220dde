#pragma once
#include <array>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/weapons/MeleeData.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

// A blade swung by the arms: from the swing's impact frame to its end the blade, guard to tip,
// is swept with a ray every frame, and each collider it crosses is struck once a swing.
class MeleeWeapon : public Weapon {
public:
    static constexpr int MAX_HITS = 10;

    eng::Ref<eng::Transform> point;  // the tip
    eng::Ref<eng::Transform> guard;  // the root
    std::vector<const eng::Collider*> colliders;  // struck this swing
    std::array<eng::RaycastHit, MAX_HITS> hits;

    const Monet::MeleeData* meleeData() const { return dynamic_cast<const Monet::MeleeData*>(weaponData); }

    void Awake() override;
    void Attack(float spreedMultiplier) override;
    void EndAttack() override;
    void CheckAttack() override;
    // After the arms have posed the blade for the frame.
    void LateUpdate() override;
    // A switch mid-swing takes the swing's end event away: without this the next swing would
    // never start its sweep.
    void OnDisable() override { EndAttack(); }

protected:
    void Check();

private:
    void PlayClip(const eng::NamedRef<eng::AudioClip>& clip);
};

}  // namespace Orvan::Kel::FPS
