#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

// An object's own positional sounds, played through its own source and obeying the sound-effect
// switch. The source is the one on this object unless wired otherwise.
class SoundHandler : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;
    float defaultVol = 1;
    bool autoPlay = false;

    void Start() override;

    void PlaySFX(eng::AudioClip* clip, float vol);
    // The source's own clip, once.
    void PlaySFX(float vol);
    void PlayLoop(eng::AudioClip* clip, float vol);
    void StopLoop();
    // Lowers the volume by `rate` a second, then stops and restores full volume.
    void StopLoopFade(float rate);

    eng::AudioSource* Source();

private:
    eng::Routine FadeOut(float rate);

    eng::RoutineHandle fade_;
};
