/*
 * Forwards playback requests to the AudioSystem, looked up anew on each call, and falls back to
 * silence without one. The voices live in that system and refer back to this source, so disabling
 * or destroying it must make the system forget it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"

namespace eng {

AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Find()) system->Forget(*this);
}

void AudioSource::OnEnable() {
    AudioHighPassFilter* filter = GetComponent<AudioHighPassFilter>();
    // A filter enabled later links itself from its own OnEnable, so the order in which the two are
    // enabled does not matter.
    filter_ = filter && filter->isActiveAndEnabled() ? filter : nullptr;
    // Otherwise a move made while disabled would count as one frame's motion and bend the pitch
    // through Doppler.
    hasLastPosition_ = false;
    if (AudioSystem* system = AudioSystem::Find(); system && playOnAwake) system->QueueAutoPlay(*this);
}

void AudioSource::OnDisable() {
    if (AudioSystem* system = AudioSystem::Find()) system->Forget(*this);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
    AudioSystem* system = AudioSystem::Find();
    // An inactive source ignores the request; it is not kept for later.
    if (system && isActiveAndEnabled()) system->Play(*this, seconds);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    AudioSystem* system = AudioSystem::Find();
    if (system && isActiveAndEnabled()) system->PlayOneShot(*this, oneShot, volumeScale);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Find()) system->Stop(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = AudioSystem::Find()) system->SetPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = AudioSystem::Find()) system->SetPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = AudioSystem::Find();
    return system && system->IsPlaying(*this);
}

bool AudioSource::isPaused() const {
    const AudioSystem* system = AudioSystem::Find();
    return system && system->IsPaused(*this);
}

float AudioSource::time() const {
    const AudioSystem* system = AudioSystem::Find();
    return system ? system->Time(*this) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (AudioSystem* system = AudioSystem::Find()) system->SetTime(*this, seconds);
}

float AudioSource::LogarithmicRollOff(float distance, float minDistance, float maxDistance) {
    // Without a minimum distance there is no full-volume zone, so everything away from the source
    // itself is silent.
    if (minDistance <= 0.0f) return distance <= 0.0f ? 1.0f : 0.0f;
    // The inner maximum keeps the limit from falling below minDistance. With distances 2 and 10, a
    // listener at 4 gets 0.5 and one at 50 is held at 2 / 10 = 0.2.
    const float held = Mathf::Min(distance, Mathf::Max(minDistance, maxDistance));
    return held <= minDistance ? 1.0f : minDistance / held;
}

}  // namespace eng
