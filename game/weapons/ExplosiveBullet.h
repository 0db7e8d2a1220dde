#pragma once
#include "game/weapons/Blast.h"
#include "game/weapons/Projectile.h"

namespace Orvan::Kel::FPS {

// A round that bursts where it hits: every entity within `radius` but the shooter takes the
// round's damage once, however many of its colliders the blast reaches, and loose bodies are
// thrown outwards.
class ExplosiveBullet : public Projectile {
public:
    float radius = 3;
    float pushForce = 600;  // newtons at the centre, falling to none at the edge, for one step

    void OnHit(const eng::RaycastHit& hit) override;
    void OnHit(const eng::Collision& collision) override;

private:
    void Explode(eng::Vector3 centre);

    Blast blast_;
};

}  // namespace Orvan::Kel::FPS
