/*
 * Counts a reload down each frame and, when triggered, plays the shot's effects and launches a
 * pooled shell. The parameterless Fire goes through OnTrigger, which checks and restarts the
 * reload before passing the barrel's direction to the other Fire. That overload leaves reloadTime
 * alone, so calling it directly neither waits for a reload nor starts one.
 */
#include "game/vehicles/TankGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/ProjectileData.h"
#include "game/player/PlayerController.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Projectile.h"

namespace Orvan::Kel::FPS {

void TankGun::Update() { reloadTime -= eng::Time::deltaTime(); }

void TankGun::Fire() { OnTrigger(); }

bool TankGun::OnTrigger() {
    // Zero itself still counts as loading, so even a reloadDuration of 0 needs another Update
    // before the next shot.
    if (reloadTime >= 0 || !firePoint) return false;
    reloadTime = reloadDuration;
    Fire(firePoint->forward());
    return true;
}

Projectile* TankGun::Fire(eng::Vector3 direction) {
    if (muzzleVfx) muzzleVfx->Play();
    if (useCartouchedVfx && cartoucheVfx) cartoucheVfx->Play();
    if (!loopFireVfx && fireAudioSource) {
        fireAudioSource->volume = eng::Random::Range(0.8f, 1.0f);
        fireAudioSource->pitch = eng::Random::Range(0.9f, 1.1f);
        fireAudioSource->Play();
    }
    const eng::Vector3 shot = eng::Quaternion::Euler(eng::Random::Range(-recoilAngles.x, recoilAngles.x),
                                                     eng::Random::Range(-recoilAngles.y, recoilAngles.y), 0) *
                              direction.normalized();
    // Without a pool or a shell the effects have already played and OnFire still goes out if
    // enabled; the caller gets null.
    Projectile* shell = ProjectilePooling::instance ? ProjectilePooling::instance->Get(projectileId) : nullptr;
    if (shell && firePoint) {
        const PlayerController* player = PlayerController::instance.get();
        shell->SetUp(firePoint->position(), player ? player->entity.get() : nullptr);
        // The driver's hand-held gun would set a rifle's damage or less: a cannon shell has its own.
        if (shell->projectileData) shell->dmg = shell->projectileData->dmg;
        // Set on each shot, since a pooled shell may have flown for another gun before.
        shell->ignoredRoot = ignoredRoot;
        // The launch takes a velocity: a unit direction alone would crawl out at 1 m/s.
        shell->Launch(shot * (shell->projectileData ? shell->projectileData->speed : 1.0f));
    }
    if (invokeFireEvent) OnFire.Invoke();
    return shell;
}

}  // namespace Orvan::Kel::FPS
