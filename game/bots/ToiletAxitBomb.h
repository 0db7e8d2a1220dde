#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/weapons/Projectile.h"

class SoundHandler;

namespace eng {
class AudioClip;
class GameObject;
}

namespace Orvan::Kel::FPS {

// A thrown bomb that bounces under physics: its first touch lights a `timeCount` fuse, then it
// bursts, hurting every entity within `radius` but its thrower, and goes back to the pool a
// second later. One that never touches anything never goes off.
class ToiletAxitBomb : public Projectile {
public:
    static constexpr float VANISH_DELAY = 1;

    float timer = 0;
    float radius = 2;
    float timeCount = 2;
    bool isCounting = false;
    eng::Ref<eng::GameObject> model;
    eng::Ref<SoundHandler> soundHandler;  // the one on the bomb unless wired
    std::shared_ptr<eng::AudioClip> fuseClip;  // hisses from the touch to the burst

    void SetUp(Entity* thrower, eng::Vector3 from, eng::Quaternion rot);
    void Launch(eng::Vector3 dir, float force);
    void Count();
    void Explode();

    // Reached through the projectile's own entry points, the bomb behaves the same.
    void SetUp(eng::Vector3 fromPos, Entity* shooter) override { SetUp(shooter, fromPos, eng::Quaternion::identity); }
    void Launch(eng::Vector3 dir) override;

    bool Exploded() const { return exploded_; }

    void Awake() override;
    void Start() override {}
    void Update() override {}
    void CheckHit() override {}
    void OnCollisionEnter(const eng::Collision& collision) override;
    void BatchUpdate(float deltaTime) override;

private:
    bool exploded_ = false;
    float vanishTimer_ = 0;
    std::vector<eng::Collider*> caught_;  // kept between blasts so a warm pool bursts without allocating
};

}  // namespace Orvan::Kel::FPS
