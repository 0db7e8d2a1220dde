#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace Orvan::Kel::FPS {

class FlightController;

// A rotor or a turbine as heard: its loop runs while the aircraft is flown, higher and louder
// with the engine's power, and stops when the player gets out.
class AircraftEngineSound : public eng::Component {
public:
    eng::Ref<FlightController> flight;
    eng::Ref<eng::AudioSource> source;
    std::string loopClipName;  // found on the first start, so placing aircraft costs no synthesis
    float idlePitch = 0.85f, fullPitch = 1.15f;
    float idleVolume = 0.6f, fullVolume = 1;

    void Update() override;

private:
    bool running_ = false;
};

}  // namespace Orvan::Kel::FPS
