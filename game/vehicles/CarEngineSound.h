#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace Orvan::Kel::FPS {

class CarDrive;

// The car's engine as heard: a start when the engine comes to life, then the loop pitched by the
// revolutions and louder under throttle; silence once the engine stops.
class CarEngineSound : public eng::Component {
public:
    eng::Ref<CarDrive> car;
    eng::Ref<eng::AudioSource> source;  // plays the loop as its own clip
    // Made on the first start rather than with the car, so placing cars costs no synthesis.
    std::string loopClipName = "sfx_engine_car";
    std::string startClipName = "sfx_engine_start";
    float startDelay = 0.5f;   // the loop comes in as the start clip catches
    float idlePitch = 0.8f;
    float redlinePitch = 2.1f;

    void Update() override;

    float Pitch() const;

private:
    void StartEngine(eng::AudioSource& audio);

    std::shared_ptr<eng::AudioClip> startClip_;
    bool running_ = false;
};

}  // namespace Orvan::Kel::FPS
