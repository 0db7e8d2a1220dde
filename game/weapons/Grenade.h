#pragma once
#include "game/weapons/Projectile.h"

namespace Orvan::Kel::FPS {

// A thrown charge that bounces on its body, ignoring what it touches, until its fuse burns
// down; then the pooled explosion goes off where it lies. It deals no damage of its own.
// Its life still runs down once a frame and may switch it off first, without a bang.
class Grenade : public Projectile {
public:
    float timer = 0;  // fuse left, seconds

    void Active() override;
    void BatchUpdate(float deltaTime) override;
    void CheckHit() override {}
    void OnCollisionEnter(const eng::Collision&) override {}

private:
    void Explode();
};

}  // namespace Orvan::Kel::FPS
