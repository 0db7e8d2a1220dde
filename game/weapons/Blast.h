#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class Collider;
}

namespace Orvan::Kel::FPS {

class Entity;

// One burst at a point: every entity within `radius` but the attacker is hurt once, however
// many of its colliders the sphere reaches, and every loose body is thrown outwards once.
// The buffers are kept between bursts, so a warm one bursts without allocating.
class Blast {
public:
    float radius = 3;
    int damage = 0;
    // 0: the whole damage anywhere in the sphere; 1: falling linearly to none at its edge,
    // measured to the nearest point of what is struck.
    float falloff = 0;
    float pushForce = 600;  // newtons at the centre, falling to none at the edge, for one step

    void Burst(eng::Vector3 centre, Entity* attacker);
    // The damage an entity whose nearest point is `distance` away takes.
    int DamageAt(float distance) const;

private:
    std::vector<eng::Collider*> caught_;
    std::vector<const void*> struck_;  // entities, else bodies, already reached
};

}  // namespace Orvan::Kel::FPS
