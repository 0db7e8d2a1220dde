#pragma once
#include <string>

namespace eng {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace eng

// Extra sources made in code, for objects that need more than one voice of their own.
class CreateAudioSource {
public:
    // A child object at the parent's pose; fully 2D when both distances are 0, fully positional
    // otherwise. It does not start by itself.
    static eng::AudioSource& NewAudioSource(eng::Transform& parent, std::string audioName, float minDistance,
                                            float maxDistance, float volume, eng::AudioClip* audioClip, bool loop);
    static void NewHighPassFilter(eng::AudioSource* source, float freq, float level);
};
