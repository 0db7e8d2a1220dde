/*
 * Takes a bomb from being held, through flight and a running fuse, to its blast and return to the
 * inactive state. SetUp places it with physics off, Launch sets it moving, a collision starts the
 * fuse through Count, and BatchUpdate runs the timer down to Explode. After the blast the object
 * stays active without its model for VANISH_DELAY, until BatchUpdate deactivates it. The flags
 * isDeactive, isCounting and exploded_ hold the stage between calls.
 */
#include "game/bots/ToiletAxitBomb.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/EffectNumbers.h"
#include "game/audio/SoundHandler.h"
#include "game/bots/BotVoices.h"
#include "game/catalogue/ProjectileData.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/ImpactFeedback.h"

namespace Orvan::Kel::FPS {

void ToiletAxitBomb::Awake() {
    Projectile::Awake();
    if (!soundHandler) soundHandler = GetComponent<SoundHandler>();
}

void ToiletAxitBomb::SetUp(Entity* thrower, eng::Vector3 from, eng::Quaternion) {
    // A reused bomb may still carry a started fuse or a pending vanish from its last flight; both
    // must go, or BatchUpdate would carry on with them.
    isCounting = false;
    exploded_ = false;
    attacker = thrower;
    ignoredRoot = nullptr;
    trans->SetPosition(from);
    dmg = projectileData ? projectileData->dmg : 0;
    if (eng::GameObject* shown = model.get()) shown->SetActive(true);
    gameObject().SetActive(true);
    // Kinematic, the bomb stays where it was put instead of falling before Launch.
    if (eng::Rigidbody* body = rb.get()) body->SetIsKinematic(true);
}

void ToiletAxitBomb::Launch(eng::Vector3 dir, float force) {
    // While this flag is set, collisions start no fuse and BatchUpdate counts nothing down.
    isDeactive = false;
    gameObject().SetActive(true);
    if (eng::Rigidbody* body = rb.get()) {
        body->SetIsKinematic(false);
        body->SetVelocity(dir * force);
    }
}

void ToiletAxitBomb::Launch(eng::Vector3 dir) {
    const float force = dir.magnitude();
    // Splits the vector into direction and length: (0, 3, 4) becomes (0, 0.6, 0.8) and 5, which
    // multiply back to the same velocity. A zero vector skips the division and simply drops the
    // bomb.
    Launch(force > 0 ? dir / force : eng::Vector3::zero, force);
}

void ToiletAxitBomb::Count() {
    // Later bounces must not restart the fuse: with timeCount at 2, a second hit after 0.5 seconds
    // still leaves 1.5.
    if (isCounting) return;
    isCounting = true;
    timer = timeCount;
    BotVoices::Play(soundHandler.get(), fuseClip.get());
}

void ToiletAxitBomb::OnCollisionEnter(const eng::Collision&) {
    if (!isDeactive) Count();
}

void ToiletAxitBomb::BatchUpdate(float deltaTime) {
    // Checked before isDeactive, which Explode also sets; the other way round, a spent bomb would
    // never reach its vanish timer.
    if (exploded_) {
        vanishTimer_ -= deltaTime;
        if (vanishTimer_ <= 0) {
            exploded_ = false;
            gameObject().SetActive(false);
        }
        return;
    }
    if (isDeactive) return;
    // Fallen off the map it would fall for good, out of the pool: back it goes, unexploded.
    if (trans->position().y < GameUtility::OUT_OF_WORLD_HEIGHT) {
        isDeactive = true;
        gameObject().SetActive(false);
        return;
    }
    if (!isCounting) return;
    timer -= deltaTime;
    if (timer <= 0) Explode();
}

void ToiletAxitBomb::Explode() {
    isDeactive = true;
    if (SoundHandler* sound = soundHandler.get())
        if (eng::AudioSource* fuse = sound->Source()) fuse->Stop();
    const eng::Vector3 centre = trans->position();
    ShowImpact(EffectNumber::BOMB, projectileData ? projectileData->impactClip.get() : nullptr, centre, nullptr,
               eng::Vector3::up);
    // The layers the enemies' shots hit, so the player is caught too.
    if (GameController::instance && projectileData) {
        // Each entity struck takes the full damage wherever it stands within the radius, with no
        // falloff toward the edge.
        eng::Physics::OverlapSphere(centre, radius, caught_, GameController::instance->enemyProjectileHitLayer);
        // Per collider, as the blast reaches it; the thrower is spared.
        for (eng::Collider* col : caught_) {
            Entity* struck = col->GetComponent<Entity>();
            if (struck && struck != attacker.get()) struck->GetDmgFrom(projectileData->dmg, attacker.get());
        }
    }
    // From here on the steps run even when the damage pass was skipped for want of a
    // GameController or data, so the bomb still vanishes.
    if (eng::Rigidbody* body = rb.get()) body->SetIsKinematic(true);
    if (eng::GameObject* shown = model.get()) shown->SetActive(false);
    exploded_ = true;
    vanishTimer_ = VANISH_DELAY;
}

}  // namespace Orvan::Kel::FPS
