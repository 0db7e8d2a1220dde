/*
 * Runs an aircraft's engine loop from its controller: canControl starts and stops it, Power() sets
 * pitch and volume.
 */
#include "game/vehicles/AircraftEngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/FlightController.h"

namespace Orvan::Kel::FPS {

void AircraftEngineSound::Update() {
    const FlightController* aircraft = flight.get();
    eng::AudioSource* audio = source.get();
    if (!aircraft || !audio) return;
    const bool running = aircraft->canControl;
    // Acts on a change of state, so Play is called once per flight, not every frame.
    if (running != running_) {
        running_ = running;
        if (running) {
            if (!audio->clip) audio->clip = eng::AudioClip::Find(loopClipName);
            audio->Play();
        } else {
            audio->Stop();
        }
    }
    const float power = eng::Mathf::Clamp01(aircraft->Power());
    // With the default ranges, half power gives pitch 1.0 and volume 0.8.
    audio->pitch = eng::Mathf::Lerp(idlePitch, fullPitch, power);
    audio->volume = eng::Mathf::Lerp(idleVolume, fullVolume, power);
}

}  // namespace Orvan::Kel::FPS
