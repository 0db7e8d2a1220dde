/*
 * Turns the spin of two wheels and the driver's stick into pitch and volume for two looping
 * sources. Start finds the controller, fills in absent clips and sets the sources playing; Update
 * then smooths the spin into engineRPM, which PitchTarget maps to the pitch both loops ease
 * towards. An absent source or wheel is skipped.
 */
#include "game/vehicles/TankEngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/TankEngineController.h"

namespace Orvan::Kel::FPS {

namespace {

void GiveClip(eng::AudioSource* source, const std::string& name) {
    if (source && !source->clip) source->clip = eng::AudioClip::Find(name);
}

}  // namespace

void TankEngineSound::Start() {
    engineController = GetComponentInParent<TankEngineController>();
    GiveClip(audioSourceStart.get(), startClipName);
    GiveClip(audioSourceIdle.get(), idleClipName);
    GiveClip(audioSourceRun.get(), runClipName);
    if (eng::AudioSource* start = audioSourceStart.get()) start->Play();
    if (eng::AudioSource* idle = audioSourceIdle.get()) idle->PlayDelayed(LOOPS_DELAY);
    if (eng::AudioSource* run = audioSourceRun.get()) run->PlayDelayed(LOOPS_DELAY);
}

// Runs from 0.5 at rest to 1.15 at maxEngineRPM and above: with a maximum of 50, a reading of 25
// gives 0.825.
float TankEngineSound::PitchTarget() const { return 0.5f + 0.65f * eng::Mathf::Clamp01(engineRPM / maxEngineRPM); }

void TankEngineSound::Update() {
    const float dt = eng::Time::deltaTime();
    // Clamped so that a long frame lands on the target instead of overshooting; at 0.02 s a loop
    // closes a fifth of the gap.
    const float u = eng::Mathf::Clamp01(10 * dt);
    const eng::Transform& frame = transform();
    float spin = 0;
    // Absolute spins are summed, so tracks turning opposite ways on the spot raise the pitch
    // instead of cancelling out.
    for (const eng::Rigidbody* wheel : {wheelLeft.get(), wheelRight.get()})
        if (wheel) spin += std::fabs(frame.InverseTransformDirection(wheel->angularVelocity()).x);
    engineRPM = eng::Mathf::Lerp(engineRPM, spin, eng::Mathf::Clamp01(5 * dt));
    const float pitch = PitchTarget();
    const TankEngineController* drive = engineController.get();
    // The floor of 0.05 keeps the load loop's target above silence with the stick at rest or no
    // controller found.
    const float load = drive ? std::clamp(std::fabs(drive->vertical) + std::fabs(drive->horizontal), 0.05f, 1.0f) : 0.05f;
    if (eng::AudioSource* run = audioSourceRun.get()) {
        run->pitch = eng::Mathf::Lerp(run->pitch, pitch, u);
        run->volume = eng::Mathf::Lerp(run->volume, load, u);
    }
    if (eng::AudioSource* idle = audioSourceIdle.get()) {
        idle->pitch = eng::Mathf::Lerp(idle->pitch, pitch, u);
        idle->volume = eng::Mathf::Lerp(idle->volume, 1, u);
    }
}

}  // namespace Orvan::Kel::FPS
