#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace Orvan::Kel::FPS {

class Projectile;

// The tank's cannon: one shell per reload, taken from the projectile pool and launched at the
// shell's own speed along the barrel, with a muzzle flash, a spent casing and the shot's sound.
// Shells pass through the tank that fired them.
class TankGun : public eng::Component {
public:
    int projectileId = 0;  // number in the projectile pool
    eng::Ref<eng::Transform> firePoint;
    eng::Ref<eng::ParticleSystem> muzzleVfx;
    bool useCartouchedVfx = false;
    eng::Ref<eng::ParticleSystem> cartoucheVfx;
    eng::Ref<eng::AudioSource> fireAudioSource;
    bool loopFireVfx = false;
    float reloadDuration = 1;
    float reloadTime = -1;  // ready below 0
    eng::Vector2 recoilAngles;  // degrees of random spread: x about pitch, y about yaw
    bool invokeFireEvent = false;
    eng::Event<> OnFire;
    eng::Ref<eng::Transform> ignoredRoot;  // the tank: its colliders let its shells through

    void Awake() override { reloadTime = -1; }
    void Update() override;

    void Fire();
    bool OnTrigger();
    // Fires now along `direction`, reloaded or not; the shell this shot launched, if any.
    Projectile* Fire(eng::Vector3 direction);
};

}  // namespace Orvan::Kel::FPS
