#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
class NavAgent;
struct Collision;
}  // namespace eng

namespace Orvan::Kel::FPS {

// The health of a prop that physics can break: blows take it down, and at none left the prop
// dies and stops colliding. Handed out again by its pool (shown after being hidden), it stands
// whole, with the health it started with.
class Pawn : public eng::Component {
public:
    float health = 0;
    bool isAlive = true;
    eng::Ref<eng::Collider> collider;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void TakeDamage(float damage);
    void Die();

private:
    float fullHealth_ = 0;  // known from its first frame on
};

// Where a pawn would walk; pawns stand still.
class PawnMove : public eng::Component {
public:
    eng::Ref<eng::NavAgent> navMeshAgent;
    eng::Ref<eng::Transform> target;
};

// Hurts the pawn on its object by a tenth of the kinetic energy of a body that strikes it.
class KnockBackOnCollision : public eng::Component {
public:
    void OnCollisionEnter(const eng::Collision& collision) override;

    static float ImpactDamage(float mass, float relativeSpeed) { return relativeSpeed * (mass * 0.5f * relativeSpeed) * 0.1f; }
};

}  // namespace Orvan::Kel::FPS
