#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {

class AudioHighPassFilter;

// Plays clips at its object's position through the AudioSystem's voices: its own clip (Play,
// PlayDelayed, looping) and any number of overlapping one-shots.
// - isPlaying is true while anything plays on it, a delayed start included, and false while
//   paused; Stop ends everything, one-shots too; deactivating the object stops it.
// - Time scale does not touch audio: playback follows real frame time.
// - Loudness falls off logarithmically between minDistance and maxDistance; spatialBlend mixes
//   between that (1) and plain 2D sound (0).
// - With playOnAwake the clip starts at the end of the frame the source was enabled in, so
//   fields set right after AddComponent still count.
// - A non-finite volume, pitch, distance or position is refused: the voice keeps its last values
//   and the source warns once.
// Without an AudioSystem in the engine a source stays silent and never plays.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // also the playback rate
    bool loop = false;
    bool mute = false;
    AudioGroup group = AudioGroup::Effects;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // 0: 2D, 1: 3D
    float dopplerLevel = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    ~AudioSource() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void PlayDelayed(float seconds);
    // volumeScale multiplies volume and may exceed 1.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;

    // Playback position of the source's own clip in seconds. Set while stopped, it is where the
    // next Play starts.
    float time() const;
    void SetTime(float seconds);

    // Gain at `distance`: 1 up to minDistance, then minDistance / distance, held beyond maxDistance.
    static float LogarithmicRollOff(float distance, float minDistance, float maxDistance);

private:
    friend class AudioSystem;
    friend class AudioHighPassFilter;

    Ref<AudioHighPassFilter> filter_;
    Vector3 lastPosition_;
    Vector3 velocity_;
    uint64_t velocityFrame_ = ~uint64_t{0};
    float startTime_ = 0.0f;
    float appliedPitch_ = 1.0f;
    bool warnedNonFinite_ = false;
    bool hasLastPosition_ = false;
};

}  // namespace eng
