/*
 * Turns one wheel's ground contact into smoke, a squeal and skid marks. Initialize makes the smoke
 * and the audio source under the parent and keeps the mark manager; Update then works from the hit
 * it is given. Smoke, sound and marks have separate thresholds, so one can run without the others.
 * The two playing flags and the last mark's number carry over between updates, so Play and Stop
 * are called on a change and not on each update.
 */
#include "game/vehicles/WheelFrictionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/CreateAudioSource.h"
#include "game/vehicles/WheelSkidMarkManager.h"

namespace Orvan::Kel::FPS {

void WheelFrictionEffect::Initialize(eng::Transform& parent, eng::Transform*, WheelSkidMarkManager& skidManager) {
    if (skidPFXPrefab && *skidPFXPrefab) {
        eng::GameObject& smoke = skidPFXPrefab->Instantiate(&parent);
        smoke.name = "Skid_PFX";
        skidPFXInstance = smoke.GetComponent<eng::ParticleSystem>();
        isSkidPFXPlaying = skidPFXInstance && skidPFXInstance->main.playOnAwake;
    }
    eng::AudioSource& audio =
        CreateAudioSource::NewAudioSource(parent, "Skid Sound AudioSource", 5, 50, 0, skidAudioClip.get(), true);
    audio.playOnAwake = false;
    skidAudioSource = &audio;
    skidMarkManager = &skidManager;
}

void WheelFrictionEffect::Update(const eng::WheelHit& hit, eng::Vector3 velocity, float speed, float dt, bool grounded) {
    const float side = std::fabs(hit.sidewaysSlip), fwd = std::fabs(hit.forwardSlip);
    // Forward slip counts half: 0.1 sideways with 0.2 forward gives 0.2, just over the default
    // averageStartSlip of 0.18.
    const float a = side + 0.5f * fwd;
    const float f = eng::Mathf::Clamp01(5 * dt);
    const float loudness = eng::Mathf::Clamp01(a - averageStartSlip);
    eng::ParticleSystem* smoke = skidPFXInstance.get();
    eng::AudioSource* audio = skidAudioSource.get();

    const bool smoking = grounded && (side > startSidewaySlip || fwd > startForwardSlip);
    if (smoking) {
        if (smoke) {
            smoke->transform().SetPosition(hit.point);
            if (!isSkidPFXPlaying) smoke->Play();
        }
        isSkidPFXPlaying = true;
    } else if (isSkidPFXPlaying) {
        if (smoke) smoke->Stop();
        isSkidPFXPlaying = false;
    }

    if (grounded && a > averageStartSlip) {
        if (audio) {
            if (!isSkidVFXPlaying) audio->Play();
            if (speed > 3) {
                audio->volume = eng::Mathf::Lerp(audio->volume, loudness, f);
                // The pitch runs from 1.3 when silent down to 0.9 at full volume.
                audio->pitch = 1.3f - 0.4f * eng::Mathf::Clamp01(audio->volume);
            } else {
                audio->volume = eng::Mathf::Lerp(audio->volume, 0, f);
            }
        }
        isSkidVFXPlaying = true;
    } else {
        // The squeal fades instead of being cut: with dt 0.02, f is 0.1, so a tenth of the volume
        // goes per update until 0.05 is reached and the source stops.
        if (audio) audio->volume = eng::Mathf::Lerp(audio->volume, 0, f);
        if (isSkidVFXPlaying && (!audio || audio->volume <= 0.05f)) {
            if (audio) audio->Stop();
            isSkidVFXPlaying = false;
        }
        if (!grounded) {
            // Leaving the ground breaks the trail, so landing starts a new one instead of joining
            // up across the gap.
            lastSkidMark = -1;
            return;
        }
    }

    WheelSkidMarkManager* marks = skidMarkManager.get();
    // Marks need more slip than smoke, by default over 0.18 sideways or 0.75 forward. The point is
    // set two steps of travel ahead of the contact.
    if (marks && (side > 1.5f * startSidewaySlip || fwd > 3 * startForwardSlip) && speed > 3)
        lastSkidMark = marks->AddSkidMark(hit.point + velocity * (2 * dt), hit.normal, loudness,
                                          WheelSkidMarkManager::TRAIL_WIDTH, lastSkidMark);
    else
        lastSkidMark = -1;
}

}  // namespace Orvan::Kel::FPS
