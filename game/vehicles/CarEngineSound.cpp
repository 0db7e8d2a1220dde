#include "game/vehicles/CarEngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/CarDrive.h"

namespace Orvan::Kel::FPS {

float CarEngineSound::Pitch() const {
    const CarDrive* drive = car.get();
    if (!drive) return idlePitch;
    const Drivetrain& d = drive->drivetrain;
    return eng::Mathf::Lerp(idlePitch, redlinePitch, eng::Mathf::InverseLerp(d.idleRpm, d.maxRpm, d.rpm()));
}

void CarEngineSound::Update() {
    const CarDrive* drive = car.get();
    eng::AudioSource* audio = source.get();
    if (!drive || !audio) return;
    const bool running = drive->engineRunning();
    if (running != running_) {
        running_ = running;
        if (running) {
            if (startClip) audio->PlayOneShot(startClip);
            audio->PlayDelayed(startClip ? startDelay : 0);
        } else {
            audio->Stop();
        }
    }
    audio->pitch = Pitch();
    audio->volume = 0.55f + 0.45f * drive->appliedThrottle();
}

}  // namespace Orvan::Kel::FPS
