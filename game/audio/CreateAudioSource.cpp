/*
 * Builds a configured audio source on a new child object and can add a high-pass filter to an
 * existing source. The first call returns the source, which can then be passed to the second.
 */
#include "game/audio/CreateAudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

eng::AudioSource& CreateAudioSource::NewAudioSource(eng::Transform& parent, std::string audioName, float minDistance,
                                                    float maxDistance, float volume, eng::AudioClip* audioClip,
                                                    bool loop) {
    eng::GameObject& object = eng::GameObject::Create(std::move(audioName));
    // The parent's world pose is copied before the child is attached to it.
    object.transform().SetPositionAndRotation(parent.position(), parent.rotation());
    object.transform().SetParent(&parent);
    auto& source = object.AddComponent<eng::AudioSource>();
    source.playOnAwake = false;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volume;
    // A null clip is allowed and leaves the source without one; otherwise the source shares
    // ownership.
    source.clip = audioClip ? audioClip->Shared() : nullptr;
    source.loop = loop;
    source.dopplerLevel = 0.5f;
    source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.0f : 1.0f;
    return source;
}

void CreateAudioSource::NewHighPassFilter(eng::AudioSource* source, float freq, float level) {
    if (!source) return;
    // The filter goes on the source's own object, so other children of the same parent get none.
    auto& filter = source->gameObject().AddComponent<eng::AudioHighPassFilter>();
    filter.cutoffFrequency = freq;
    filter.resonance = level;
}
