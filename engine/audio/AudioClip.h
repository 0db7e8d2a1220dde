#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Named 16-bit PCM sound, interleaved when it has two channels. Shared by every source that
// plays it; the OpenAL buffer is made on first play on an open device. Data assets refer to clips
// by plain pointer, so a clip can hand out its own shared ownership (Shared()).
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Samples in -1..1 (clamped), as the synthesizer makes them.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::span<const float> samples, int channels,
                                                int frequency);
    // RIFF WAVE (8- or 16-bit PCM, 32-bit float) or Ogg Vorbis by extension; throws
    // AudioClipError with the file and what was wrong. The name is the file's stem unless given.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name = {});
    static std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, std::string name,
                                               std::string_view source);
    static std::shared_ptr<AudioClip> ParseOgg(std::span<const uint8_t> bytes, std::string name,
                                               std::string_view source);

    // Registry by name for the asset database and the game. Registering a name again replaces it.
    // A name the Synth makes is synthesized and registered on first lookup.
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(std::string_view name);
    static void Unregister(std::string_view name);
    // Whether the name is registered, without making it.
    static bool IsRegistered(std::string_view name);

    // Null for a clip not owned by a shared_ptr.
    std::shared_ptr<AudioClip> Shared() { return weak_from_this().lock(); }

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(data_.size()) / channels_; }  // per channel
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    std::span<const int16_t> data() const { return data_; }

    // The OpenAL buffer on the open device, made on first use; 0 without a device.
    unsigned buffer() const;

private:
    std::string name_;
    std::vector<int16_t> data_;
    int channels_;
    int frequency_;
    mutable unsigned buffer_ = 0;
    mutable uint64_t bufferGeneration_ = 0;
};

class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
