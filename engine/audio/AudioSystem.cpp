/*
 * Plays sources through a pool of voices, each with its own OpenAL source where one could be made.
 * Play and PlayOneShot claim a voice; BeginFrame moves the voices' clocks by unscaled frame time,
 * starts delayed ones and frees finished ones; EndFrame runs queued automatic starts, measures
 * velocities and sends the settings to OpenAL through Sync. Positions in a clip are counted here,
 * not read back from OpenAL, so sounds begin and end on time without a device too. Voices and the
 * start queue point at their AudioSource, so Forget has to run before a source is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/detail/AudioDevice.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
// Summed float frame steps land a hair short of a delay; this still counts as reached.
constexpr float DELAY_EPSILON = 1e-5f;
constexpr float MAXIMUM_GAIN = 16.0f;  // OpenAL Soft's mixing limit; one-shots may exceed 1

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
}  // namespace

// Serves both the voice clock and AL_PITCH, so the two stay in step. A non-finite pitch falls back
// to the last one applied. The lower limit keeps time moving forward: a pitch of 0 or below plays
// at 0.01.
float AudioSystem::PlaybackRate(const AudioSource& source) {
    return std::clamp(std::isfinite(source.pitch) ? source.pitch : source.appliedPitch_, 0.01f, 10.0f);
}

AudioSystem::AudioSystem(AudioOptions options) : device_(std::make_unique<AudioDevice>()), records_(options.record) {
    // Must be set before the device opens, as OpenAL Soft chooses its driver from it. The last
    // argument 0 leaves a value already in the environment untouched.
    if (options.headless) setenv("ALSOFT_DRIVERS", "null", 0);
    std::string failure;
    if (!(records_ ? device_->OpenRecorder(RECORDING_RATE, failure) : device_->Open(failure)))
        Log::Warning("Audio: ", failure, "; the game runs without sound");
    if (device_->isOpen()) {
        for (Voice& voice : voices_) {
            alGetError();
            alGenSources(1, &voice.source);
            if (alGetError() != AL_NO_ERROR) {
                // The voice stays in the pool without a source: it is timed like the others but
                // makes no sound.
                voice.source = 0;
                continue;
            }
            // Sync works out positions relative to the listener and Heard the fall-off with
            // distance, so OpenAL must take positions as relative and add no attenuation of its
            // own.
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
            alSourcef(voice.source, AL_MAX_GAIN, MAXIMUM_GAIN);
        }
    }
    autoPlay_.reserve(64);
    listeners_.reserve(4);
}

AudioSystem::~AudioSystem() {
    // The OpenAL sources belong to the device and have to go before it closes.
    for (Voice& voice : voices_) {
        Release(voice);
        if (voice.source) alDeleteSources(1, &voice.source);
    }
    device_->Close();
}

AudioSystem* AudioSystem::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr; }

bool AudioSystem::hasDevice() const { return device_->isOpen(); }
const std::string& AudioSystem::deviceName() const { return device_->name(); }

int AudioSystem::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioSystem::GetPlaying(std::vector<Playing>& out) const {
    // Refilled from scratch, so a caller can reuse one vector. The clip pointer in an entry does
    // not keep the clip alive.
    out.clear();
    for (const Voice& voice : voices_)
        if (voice.active)
            out.push_back({voice.owner, voice.clip.get(), voice.volumeScale, Gain(voice), voice.main, voice.paused,
                           !voice.started, IsGroupMuted(voice.owner->group)});
}

void AudioSystem::SetGroupMuted(AudioGroup group, bool muted) {
    mutedGroups_[static_cast<size_t>(group)] = muted;
    // Applies the switch at once instead of waiting for EndFrame. A muted voice keeps running at
    // gain 0, so unmuting joins the sound where it would have been. Voices still waiting get the
    // setting in Start.
    for (Voice& voice : voices_)
        if (voice.active && voice.started) Sync(voice);
}

// ---- voices ----

AudioSystem::Voice* AudioSystem::Acquire() {
    // Takes the first free voice. With none free, the one-shot furthest into its clip gives way:
    // of two at 0.4 s and 1.2 s, the second. Main voices are not taken, so the result is null when
    // they fill the pool, and callers must check for it.
    Voice* oldestOneShot = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.active) return &voice;
        if (!voice.main && (!oldestOneShot || voice.time > oldestOneShot->time)) oldestOneShot = &voice;
    }
    if (!warnedVoices_) {
        Log::Warning("Audio: all ", MAXIMUM_VOICES, " voices are busy; the oldest one-shots make way");
        warnedVoices_ = true;
    }
    if (oldestOneShot) Release(*oldestOneShot);
    return oldestOneShot;
}

void AudioSystem::Start(Voice& voice) {
    // Set before the early returns, so a voice without a source or buffer still runs its clock and
    // ends on time.
    voice.started = true;
    if (!voice.source) return;
    const unsigned buffer = voice.clip->buffer();
    if (!buffer) return;
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Gain, position and pitch go in before playback, or the first moment would sound with the
    // voice's previous settings. The offset needs the buffer attached.
    Sync(voice);
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(voice.time));
    alSourcePlay(voice.source);
}

void AudioSystem::Release(Voice& voice) {
    if (voice.source && voice.active) {
        alSourceStop(voice.source);
        // Detach before the reset below drops the clip: if that was the last reference, the clip
        // deletes its buffer, which OpenAL refuses while a source still holds it.
        alSourcei(voice.source, AL_BUFFER, 0);
    }
    const unsigned source = voice.source;
    voice = Voice{};
    // Only the OpenAL source survives the reset, ready for the next sound.
    voice.source = source;
}

AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& owner) {
    // There is at most one match, since Play releases the previous main voice before claiming
    // another.
    for (Voice& voice : voices_)
        if (voice.active && voice.main && voice.owner == &owner) return &voice;
    return nullptr;
}

void AudioSystem::BeginFrame() {
    const float dt = eng::Time::unscaledDeltaTime();
    for (Voice& voice : voices_) {
        if (!voice.active || voice.paused) continue;
        const float rate = PlaybackRate(*voice.owner);
        if (!voice.started) {
            voice.delay -= dt;
            if (voice.delay > DELAY_EPSILON) continue;
            // The part of the frame past the delay counts as played: a delay of 0.010 s met by a
            // 0.016 s frame starts 0.006 s into the clip at rate 1.
            voice.time += std::max(0.0f, -voice.delay) * rate;
            voice.delay = 0.0f;
            Start(voice);
        } else {
            voice.time += static_cast<double>(dt) * rate;
        }
        const double length = voice.clip->length();
        if (voice.time < length) continue;
        // The length test keeps fmod from dividing by zero. A loop carries its overshoot, so 2.05
        // s in a 2 s clip becomes 0.05 s. OpenAL loops by itself, so no new offset is sent.
        if (voice.main && voice.owner->loop && length > 0) {
            voice.time = std::fmod(voice.time, length);
        } else {
            Release(voice);
        }
    }
}

void AudioSystem::EndFrame() {
    // Checked again here because the source may have been changed or disabled since it was queued.
    for (AudioSource* source : autoPlay_)
        if (source->playOnAwake && source->clip && source->isActiveAndEnabled()) Play(*source, 0.0f);
    autoPlay_.clear();

    const float dt = eng::Time::unscaledDeltaTime();
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
    if (!listeners_.empty()) {
        const Transform& ears = listeners_.back()->transform();
        position = ears.position();
        rotation = ears.rotation();
    }
    // Velocity is zero on the first frame, with no earlier position to compare, and whenever no
    // time has passed, which would divide by zero.
    listenerVelocity_ = hasListenerPosition_ && dt > 0.0f ? (position - listenerPosition_) / dt : Vector3::zero;
    listenerPosition_ = position;
    listenerRotation_ = rotation;
    hasListenerPosition_ = true;

    const uint64_t frame = eng::Time::frameCount();
    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        AudioSource& owner = *voice.owner;
        // Once per source and frame. A second voice of the same source would otherwise find the
        // position just stored and reset the velocity to zero.
        if (owner.velocityFrame_ != frame) {
            const Vector3 at = owner.transform().position();
            owner.velocity_ = owner.hasLastPosition_ && dt > 0.0f ? (at - owner.lastPosition_) / dt : Vector3::zero;
            owner.lastPosition_ = at;
            owner.hasLastPosition_ = true;
            owner.velocityFrame_ = frame;
        }
        if (voice.started) Sync(voice);
    }
    // Comes after the Sync calls so that the rendered stretch has this frame's settings.
    if (records_ && device_->isOpen()) Record(dt);
}

void AudioSystem::Record(float dt) {
    // The recording holds two values per sample frame, left and right.
    const size_t mixed = recording_.size() / 2;
    recordedUntil_ += dt;
    // Counted from the total time, so rounding does not add up. At a rate of 1000, for instance,
    // frames of 16.6 ms end at 17, 33 and 50, rendering 17, 16 and 17.
    const auto due = static_cast<size_t>(std::llround(recordedUntil_ * RECORDING_RATE));
    if (due <= mixed) return;
    recording_.resize(due * 2);
    device_->Render(recording_.data() + mixed * 2, static_cast<int>(due - mixed));
}

void AudioSystem::Sync(Voice& voice) {
    if (!voice.source) return;
    AudioSource& owner = *voice.owner;
    const Vector3 offset = owner.transform().position() - listenerPosition_;
    // Scales the offset and velocity below: at 0 the sound sits on the listener, without direction
    // or Doppler shift; at 1 it has its full place in the scene.
    const float blend = Mathf::Clamp01(owner.spatialBlend);
    const float gain = Gain(voice);
    const Quaternion toListener = Quaternion::Inverse(listenerRotation_);
    // OpenAL looks down -z with x right: flip z from the engine's left-handed axes.
    const Vector3 local = toListener * offset * blend;
    // The listener's motion is already subtracted here. A dopplerLevel of 0 leaves no pitch shift.
    const Vector3 velocity = toListener * (owner.velocity_ - listenerVelocity_) * (owner.dopplerLevel * blend);
    // A NaN handed to OpenAL poisons the voice; the source keeps what it had and says so once.
    if (!Finite(gain) || !Finite(local) || !Finite(velocity) || !Finite(owner.pitch)) {
        if (!owner.warnedNonFinite_) {
            owner.warnedNonFinite_ = true;
            Log::Warning("AudioSource on '", owner.name(), "' refused a non-finite volume, pitch, distance or position; "
                         "it keeps its last values.");
        }
        return;
    }
    // Kept as the fallback of PlaybackRate for a later pitch that is not finite.
    owner.appliedPitch_ = owner.pitch;
    alSourcef(voice.source, AL_GAIN, std::clamp(gain, 0.0f, MAXIMUM_GAIN));
    alSource3f(voice.source, AL_POSITION, local.x, local.y, -local.z);
    alSource3f(voice.source, AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    alSourcef(voice.source, AL_PITCH, PlaybackRate(owner));
    // Only the source's own clip loops; a one-shot ends even on a looping source. BeginFrame
    // follows the same rule.
    alSourcei(voice.source, AL_LOOPING, voice.main && owner.loop ? AL_TRUE : AL_FALSE);
    AudioHighPassFilter* filter = owner.filter_.get();
    if (filter && device_->hasEfx()) {
        SyncFilter(*filter);
        // Attached anew on every Sync because OpenAL copies a filter's settings when it is
        // attached; later changes to the filter alone are not heard.
        alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(filter->filter_));
    } else if (device_->hasEfx()) {
        // Removes a filter left from the voice's previous use or from a component that has since
        // gone.
        alSourcei(voice.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    }
}

float AudioSystem::Gain(const Voice& voice) const { return Heard(*voice.owner, voice.volumeScale); }

float AudioSystem::Heard(const AudioSource& source, float volumeScale) const {
    if (source.mute || IsGroupMuted(source.group)) return 0.0f;
    const float distance = (source.transform().position() - listenerPosition_).magnitude();
    const float rollOff = AudioSource::LogarithmicRollOff(distance, source.minDistance, source.maxDistance);
    // The blend fades the fall-off in. With volume 0.8, scale 1, a roll-off of 0.25 and blend 0.5,
    // the gain is 0.8 * 0.625 = 0.5. The upper limit is applied in Sync.
    return source.volume * volumeScale * Mathf::Lerp(1.0f, rollOff, Mathf::Clamp01(source.spatialBlend));
}

void AudioSystem::SyncFilter(AudioHighPassFilter& filter) {
    // The filter is made on first need, and again when the device's generation has changed. The
    // applied gain of -1 lies outside 0..1 and so forces the settings below to be sent.
    if (!filter.filter_ || filter.generation_ != device_->generation()) {
        device_->genFilters(1, &filter.filter_);
        device_->filteri(filter.filter_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
        filter.generation_ = device_->generation();
        filter.appliedGain_ = -1.0f;
    }
    const float gain = AudioHighPassFilter::LowBandGain(filter.cutoffFrequency, filter.resonance);
    if (gain == filter.appliedGain_) return;
    device_->filterf(filter.filter_, AL_HIGHPASS_GAIN, 1.0f);
    device_->filterf(filter.filter_, AL_HIGHPASS_GAINLF, gain);
    filter.appliedGain_ = gain;
}

void AudioSystem::DeleteFilter(AudioHighPassFilter& filter) {
    // A filter made on another device generation is not deleted, as its number may mean something
    // else now. It is zeroed either way, so SyncFilter makes a new one if needed.
    if (filter.filter_ && device_->hasEfx() && filter.generation_ == device_->generation())
        device_->deleteFilters(1, &filter.filter_);
    filter.filter_ = 0;
}

void AudioSystem::ApplicationPaused(bool paused) { device_->SetPaused(paused); }

// ---- what sources ask for ----

void AudioSystem::Play(AudioSource& owner, float delay) {
    // Lifts the pause from the source's one-shots too, not just from the main voice replaced next.
    SetPaused(owner, false);
    // Happens before the clip check, so Play without a clip still ends the previous sound.
    if (Voice* previous = MainVoice(owner)) Release(*previous);
    if (!owner.clip || owner.clip->samples() == 0) return;
    Voice* voice = Acquire();
    if (!voice) return;
    voice->owner = &owner;
    voice->clip = owner.clip;
    voice->main = true;
    voice->active = true;
    voice->time = std::clamp(static_cast<double>(owner.startTime_), 0.0, static_cast<double>(owner.clip->length()));
    // The stored start position counts for one Play only.
    owner.startTime_ = 0.0f;
    voice->delay = std::max(0.0f, delay);
    // A longer delay leaves the voice claimed but silent, and BeginFrame counts it down.
    if (voice->delay <= DELAY_EPSILON) Start(*voice);
}

void AudioSystem::PlayOneShot(AudioSource& owner, const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || clip->samples() == 0) return;
    Voice* voice = Acquire();
    if (!voice) return;
    voice->owner = &owner;
    voice->clip = clip;
    // A negative scale becomes silence. The voice's main flag stays false, which lets Acquire take
    // it back when the pool is full.
    voice->volumeScale = std::max(0.0f, volumeScale);
    voice->active = true;
    Start(*voice);
}

void AudioSystem::Stop(AudioSource& owner) {
    owner.startTime_ = 0.0f;
    for (Voice& voice : voices_)
        if (voice.active && voice.owner == &owner) Release(voice);
}

void AudioSystem::SetPaused(AudioSource& owner, bool paused) {
    for (Voice& voice : voices_) {
        if (!voice.active || voice.owner != &owner || voice.paused == paused) continue;
        voice.paused = paused;
        // A voice still in its delay needs only the flag: BeginFrame skips paused voices, so the
        // countdown stands still. On resuming, alSourcePlay continues a paused source from where
        // it halted.
        if (!voice.source || !voice.started) continue;
        if (paused) alSourcePause(voice.source);
        else alSourcePlay(voice.source);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& owner) const {
    // Voices are active from the moment they are claimed, so a delayed start counts as playing.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.active && v.owner == &owner && !v.paused; });
}

bool AudioSystem::IsPaused(const AudioSource& owner) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.active && v.owner == &owner && v.paused; });
}

float AudioSystem::Time(const AudioSource& owner) const {
    for (const Voice& voice : voices_)
        if (voice.active && voice.main && voice.owner == &owner) return static_cast<float>(voice.time);
    return owner.startTime_;
}

void AudioSystem::SetTime(AudioSource& owner, float seconds) {
    Voice* voice = MainVoice(owner);
    if (!voice) {
        // The upper limit waits for Play, which knows the clip.
        owner.startTime_ = std::max(0.0f, seconds);
        return;
    }
    voice->time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(voice->clip->length()));
    // A voice still in its delay only keeps the time; Start passes it on. A time equal to the
    // length ends the sound in the next BeginFrame, or wraps to 0 when looping.
    if (voice->source && voice->started) alSourcef(voice->source, AL_SEC_OFFSET, static_cast<float>(voice->time));
}

void AudioSystem::QueueAutoPlay(AudioSource& source) {
    // A source enabled twice in one frame is queued, and so started, only once.
    if (std::find(autoPlay_.begin(), autoPlay_.end(), &source) == autoPlay_.end()) autoPlay_.push_back(&source);
}

void AudioSystem::Forget(AudioSource& source) {
    // Clears the queue as well as the voices, so that EndFrame does not touch a source that is
    // gone.
    std::erase(autoPlay_, &source);
    Stop(source);
}

void AudioSystem::AddListener(AudioListener& listener) {
    // Removing first moves a listener added again to the end, where EndFrame picks the one that
    // hears. When that one is removed, the one before it takes over.
    RemoveListener(listener);
    listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace eng
