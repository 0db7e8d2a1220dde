#pragma once
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "game/core/IBatchUpdate.h"

namespace eng {
class Collider;
class Rigidbody;
class TrailRenderer;
struct Collision;
struct RaycastHit;
}  // namespace eng

namespace Orvan::Kel::Monet {
class ProjectileData;
}

namespace Orvan::Kel::FPS {

class Entity;

// Everything the game shoots: a pooled rigid body launched with a velocity that looks ahead
// along its path every physics step and, on a hit, shows the impact, damages what it struck,
// shoves a loose body and switches itself off, which returns it to its pool.
//
// A shooter takes one from ProjectilePooling, then calls SetUp(from, attacker) and
// Launch(velocity): Fire does the three. Without a rigid body the projectile carries itself in a straight line each
// physics step: a body is only worth its cost for what bounces (grenades), and switching one
// on and off with every shot would build and free physics state each time.
class Projectile : public IBatchUpdate {
public:
    int id = 0;  // pool kind: the index of its template in the projectile pool
    bool isDeactive = true;
    eng::Ref<eng::Transform> trans;
    eng::Ref<eng::Rigidbody> rb;
    const Monet::ProjectileData* projectileData = nullptr;  // configured; shared record
    eng::Ref<eng::TrailRenderer> trail;
    float deactiveTimer = 0;
    int dmg = 0;
    eng::Ref<Entity> attacker;
    eng::Ref<eng::Transform> ignoredRoot;  // a vehicle the shot left: its own colliders let it through

    eng::Vector3 Velocity() const;

    // What a gun (or anything else that shoots) calls: a pooled projectile of number `id` set
    // up at `from` for `shooter` (may be null) and launched with `velocity`; null when the scene
    // has no projectile pool or the number has no template.
    static Projectile* Fire(int id, eng::Vector3 from, eng::Vector3 velocity, Entity* shooter);

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    bool IsDeactive() const { return isDeactive; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    // Life runs down in the batched update and in the engine's: twice per frame, so a flight
    // lasts about half of deactiveTime. The hit check likewise runs twice per physics step.
    void BatchUpdate(float deltaTime) override;
    void BatchFixedUpdate(float fixedDeltaTime) override;
    void BatchLateUpdate(float) override {}

    // Damage is the weapon in the attacker's hand, else the projectile data's.
    virtual void SetUp(eng::Vector3 fromPos, Entity* shooter);
    // `dir` is the launch velocity; a target within the cast distance is hit at once.
    virtual void Launch(eng::Vector3 dir);
    virtual void Rotate(eng::Vector3 dir);
    virtual void Active();
    virtual void Deactive();
    virtual void CheckHit();
    virtual void OnHit(const eng::RaycastHit& hit);
    virtual void OnHit(const eng::Collision& collision);
    virtual void OnShowHit(eng::Vector3 pos, eng::Transform* parent, eng::Vector3 direction);
    virtual void TakeDmg(eng::Collider& col);
    virtual void TakeDmg(eng::Collider& col, const eng::RaycastHit& hit);

protected:
    // The look-ahead ray against `layers`: what CheckHit does with the layers this kind hits.
    void CheckHitOn(eng::LayerMask layers);

private:
    void CountDownLife(float deltaTime);

    eng::Vector3 velocity_;  // when it has no body

};

}  // namespace Orvan::Kel::FPS
