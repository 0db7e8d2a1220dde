#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Quaternion.h"

namespace eng {

class AudioDevice;
class AudioHighPassFilter;
class AudioListener;
class AudioSource;

struct AudioOptions {
    // Headless runs mix into OpenAL Soft's null device unless ALSOFT_DRIVERS names a back end.
    // OpenAL Soft picks its back end once per process, at the first device opened.
    bool headless = false;
    // Mixes into memory instead of a device, each frame as many samples as its time step: what a
    // test hears, whatever the machine's speed and with no back end (OpenAL Soft's loopback).
    bool record = false;
};

// Opens the audio device and mixes every AudioSource through a fixed pool of voices, so playing
// a sound never allocates. Without a device (none present, or a back end that fails) the game
// runs on silently: voices keep their clocks, so sources behave the same, and one warning says why.
class AudioSystem final : public EngineSystem {
public:
    static constexpr int MAXIMUM_VOICES = 64;

    explicit AudioSystem(AudioOptions options = {});
    ~AudioSystem() override;

    static AudioSystem* Find();  // in the current engine, or null

    void BeginFrame() override;  // voices advance by real frame time
    void EndFrame() override;    // listener and voice positions, gains and filters
    void ApplicationPaused(bool paused) override;

    // A muted group's voices go on playing silently, so its loops are heard again at once when
    // the group is unmuted. Muting lasts across scene loads.
    void SetGroupMuted(AudioGroup group, bool muted);
    bool IsGroupMuted(AudioGroup group) const { return mutedGroups_[static_cast<size_t>(group)]; }

    bool hasDevice() const;
    const std::string& deviceName() const;
    int activeVoices() const;

    // What one busy voice plays, for queries and tests.
    struct Playing {
        const AudioSource* source;
        const AudioClip* clip;
        float volumeScale;  // a one-shot's own scale; 1 for the source's clip
        float gain;         // what reaches the listener: volume, scale and distance
        bool main;          // the source's own clip rather than a one-shot
        bool paused;
        bool waiting;       // a delayed start not yet due
        bool muted;         // its source's group is muted: not heard whatever the gain
    };
    void GetPlaying(std::vector<Playing>& out) const;
    // How loud `source` reaches the listener playing at `volumeScale`: what a voice of it would get.
    float Heard(const AudioSource& source, float volumeScale) const;

    // What a recording system mixed since it opened: 16-bit stereo, interleaved, at RECORDING_RATE.
    static constexpr int RECORDING_RATE = 44100;
    const std::vector<int16_t>& recording() const { return recording_; }

private:
    friend class AudioSource;
    friend class AudioListener;
    friend class AudioHighPassFilter;

    struct Voice {
        AudioSource* owner = nullptr;
        std::shared_ptr<AudioClip> clip;
        unsigned source = 0;  // OpenAL source, 0 without a device
        double time = 0;      // seconds into the clip
        float delay = 0.0f;   // seconds before it starts
        float volumeScale = 1.0f;
        bool main = false;  // the source's own clip, as opposed to a one-shot
        bool active = false;
        bool paused = false;
        bool started = false;  // handed to OpenAL
    };

    Voice* Acquire();
    void Start(Voice& voice);
    void Release(Voice& voice);
    Voice* MainVoice(const AudioSource& owner);
    void Sync(Voice& voice);
    float Gain(const Voice& voice) const;
    // The rate the device plays at; a voice's clock runs at the same rate, so it ends with the sound.
    static float PlaybackRate(const AudioSource& source);
    void SyncFilter(AudioHighPassFilter& filter);
    void Record(float dt);

    void Play(AudioSource& owner, float delay);
    void PlayOneShot(AudioSource& owner, const std::shared_ptr<AudioClip>& clip, float volumeScale);
    void Stop(AudioSource& owner);
    void SetPaused(AudioSource& owner, bool paused);
    bool IsPlaying(const AudioSource& owner) const;
    bool IsPaused(const AudioSource& owner) const;
    float Time(const AudioSource& owner) const;
    void SetTime(AudioSource& owner, float seconds);
    void QueueAutoPlay(AudioSource& source);
    void Forget(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void DeleteFilter(AudioHighPassFilter& filter);

    std::unique_ptr<AudioDevice> device_;
    std::array<Voice, MAXIMUM_VOICES> voices_;
    std::vector<AudioSource*> autoPlay_;
    std::vector<AudioListener*> listeners_;
    Vector3 listenerPosition_;
    Quaternion listenerRotation_;
    Vector3 listenerVelocity_;
    std::array<bool, 2> mutedGroups_{};
    bool hasListenerPosition_ = false;
    bool warnedVoices_ = false;
    bool records_ = false;
    double recordedUntil_ = 0;  // seconds of frame time mixed into the recording
    std::vector<int16_t> recording_;
};

}  // namespace eng
