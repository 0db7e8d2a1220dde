#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// Keeps a vehicle in play: one that falls off the world, flies off for good or sinks is stopped
// by the water and then brought back upright, at rest, above where it first stood; one left on
// its roof or side is set back on its wheels where it lies. Whoever sits inside comes back with it.
class VehicleRecovery : public eng::Component {
public:
    static constexpr float FALL_HEIGHT = -20;
    static constexpr float WET_DEPTH = 0.3f;       // m under a water surface that counts as in it
    static constexpr float WATER_DRAG = 3;         // per second: what the water takes off its speed
    static constexpr float TIME_IN_WATER = 2;      // s before it is brought back
    static constexpr float TIME_OVERTURNED = 3;    // s on its roof or side, at rest, before it is righted

    void Start() override;
    void Update() override;

    // Back above its first spot, upright and at rest.
    void Recover();
    float TimeInWater() const { return wet_; }

private:
    void Place(eng::Vector3 at, eng::Quaternion rotation);

    eng::Vector3 spawnPos_;
    eng::Quaternion spawnRot_;
    float wet_ = 0;
    float overturned_ = 0;
};

}  // namespace Orvan::Kel::FPS
