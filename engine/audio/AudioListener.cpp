/*
 * Joins the audio system's listener list while enabled, and does nothing when there is no system.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

void AudioListener::OnEnable() {
    if (AudioSystem* system = AudioSystem::Find()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = AudioSystem::Find()) system->RemoveListener(*this);
}

}  // namespace eng
