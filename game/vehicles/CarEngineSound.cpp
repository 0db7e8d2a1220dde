/*
 * Drives the engine's audio source from the car: a change in engineRunning() starts or stops it,
 * while pitch follows the drivetrain's revolutions and volume the applied throttle.
 */
#include "game/vehicles/CarEngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/CarDrive.h"

namespace Orvan::Kel::FPS {

float CarEngineSound::Pitch() const {
    const CarDrive* drive = car.get();
    if (!drive) return idlePitch;
    const Drivetrain& d = drive->drivetrain;
    // With the default drivetrain, 3700 rpm is halfway from 900 to 6500, giving a pitch of 1.45.
    return eng::Mathf::Lerp(idlePitch, redlinePitch, eng::Mathf::InverseLerp(d.idleRpm, d.maxRpm, d.rpm()));
}

void CarEngineSound::StartEngine(eng::AudioSource& audio) {
    if (!audio.clip) audio.clip = eng::AudioClip::Find(loopClipName);
    if (!startClip_) startClip_ = eng::AudioClip::Find(startClipName);
    if (startClip_) audio.PlayOneShot(startClip_);
    // Without a start clip there is nothing to wait for, so the loop begins at once.
    audio.PlayDelayed(startClip_ ? startDelay : 0);
}

void CarEngineSound::Update() {
    const CarDrive* drive = car.get();
    eng::AudioSource* audio = source.get();
    if (!drive || !audio) return;
    const bool running = drive->engineRunning();
    if (running != running_) {
        running_ = running;
        if (running) {
            StartEngine(*audio);
        } else {
            audio->Stop();
        }
    }
    audio->pitch = Pitch();
    // The applied throttle is what the governor leaves, so the engine also quietens near top
    // speed.
    audio->volume = 0.55f + 0.45f * drive->appliedThrottle();
}

}  // namespace Orvan::Kel::FPS
