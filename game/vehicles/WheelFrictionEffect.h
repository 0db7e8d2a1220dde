#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Template;
class Transform;
struct WheelHit;
}  // namespace eng

namespace Orvan::Kel::FPS {

class WheelSkidMarkManager;

// What a slipping wheel shows and sounds like: smoke at the contact point, a looping squeal that
// fades in and drops in pitch as it gets louder, and a trail of marks on the ground. The slips
// are the wheel collider's: forward as the share by which the tyre's surface outruns or lags the
// ground, sideways as the sideways speed over the rolling speed.
struct WheelFrictionEffect {
    bool enabled = true;
    const eng::Template* skidPFXPrefab = nullptr;
    std::shared_ptr<eng::AudioClip> skidAudioClip;
    eng::Ref<eng::AudioSource> skidAudioSource;
    eng::Ref<eng::ParticleSystem> skidPFXInstance;
    bool isSkidPFXPlaying = false;
    bool isSkidVFXPlaying = false;
    float startForwardSlip = 0.25f;
    float startSidewaySlip = 0.12f;
    float averageStartSlip = 0.18f;
    int lastSkidMark = -1;  // -1 while the trail is broken
    eng::Ref<WheelSkidMarkManager> skidMarkManager;

    void Initialize(eng::Transform& parent, eng::Transform* wheelVisual, WheelSkidMarkManager& skidManager);
    void Update(const eng::WheelHit& wheelHit, eng::Vector3 velocity, float speed, float dt, bool grounded);
};

}  // namespace Orvan::Kel::FPS
