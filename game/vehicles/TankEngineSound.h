#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Rigidbody;
}  // namespace eng

namespace Orvan::Kel::FPS {

class TankEngineController;

// The tank's diesel as heard: it starts with the map, then idles and works under load on two
// loops, both pitched by how fast the tracks turn; the load loop swells with the stick.
class TankEngineSound : public eng::Component {
public:
    static constexpr float LOOPS_DELAY = 1;  // seconds: the loops come in as the start catches

    eng::Ref<eng::Rigidbody> wheelLeft, wheelRight;
    eng::Ref<eng::AudioSource> audioSourceIdle, audioSourceStart, audioSourceRun;
    float engineRPM = 0;
    float maxEngineRPM = 50;  // the wheels' summed spin, rad/s, at the top pitch
    eng::Ref<TankEngineController> engineController;
    // A source without a clip takes these; found when the tank starts, so none is made mid-game.
    std::string idleClipName = "sfx_engine_tank_idle";
    std::string startClipName = "sfx_engine_start_tank";
    std::string runClipName = "sfx_engine_tank";

    void Start() override;
    void Update() override;

    float PitchTarget() const;
};

}  // namespace Orvan::Kel::FPS
