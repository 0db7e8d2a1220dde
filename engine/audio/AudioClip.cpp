/*
 * Decodes sound files into 16-bit samples, keeps the resulting clips by name and hands them to
 * OpenAL. Load reads a whole file and picks ParseWav or ParseOgg by its extension; both, like
 * FromFloat, pass interleaved samples to the constructor, which checks channels and frequency once
 * more. Find goes to a shared registry first and then to the Synth. Nothing reaches OpenAL until
 * buffer() is called, which caches the handle together with the generation of the device it was
 * made on.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/detail/AudioDevice.h"
#include "engine/audio/Synth.h"

namespace eng {

namespace {

// The function-local static is built on first call, so registering works even during static
// initialisation. std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registry;
    return registry;
}

[[noreturn]] void Fail(std::string_view source, std::string_view problem) {
    throw AudioClipError(std::string(source) + ": " + std::string(problem));
}

// A float sample in -1..1 as 16-bit PCM; one that is not a number is silence.
int16_t ToPcm16(float sample) {
    // The finite check comes before the clamp, so infinity becomes silence too, not full scale.
    // 1.0 gives 32767 and -1.0 gives -32767.
    return static_cast<int16_t>(std::lrint(std::clamp(std::isfinite(sample) ? sample : 0.0f, -1.0f, 1.0f) * 32767.0f));
}

// Starts at the last byte, the most significant: 44 AC (hex) with count 2 gives 0xAC44, 44100. The
// caller must have checked that count bytes, at most 4, are there.
uint32_t ReadLittle(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {
    // Uses name_ because the parameter has been moved from. The check must precede the remainder
    // below, which divides by the channel count.
    if (channels_ != 1 && channels_ != 2) throw AudioClipError(name_ + ": expected 1 or 2 channels");
    if (frequency_ <= 0) throw AudioClipError(name_ + ": expected a frequency above 0");
    // Drops an incomplete last frame: 5 stereo samples become 4.
    data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
}

AudioClip::~AudioClip() {
    AudioDevice* device = AudioDevice::Current();
    // A handle from an earlier device generation is left alone, since the same number may now
    // belong to another clip's buffer.
    if (buffer_ && device && device->generation() == bufferGeneration_) alDeleteBuffers(1, &buffer_);
}

unsigned AudioClip::buffer() const {
    AudioDevice* device = AudioDevice::Current();
    if (!device || data_.empty()) return 0;
    if (buffer_ && bufferGeneration_ == device->generation()) return buffer_;
    // A handle of an older generation is forgotten without a delete, as it means nothing on this
    // device.
    buffer_ = 0;
    // Clears any earlier error, so that the check below reports only on these calls.
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data_.data(),
                 static_cast<ALsizei>(data_.size() * sizeof(int16_t)), frequency_);
    if (alGetError() != AL_NO_ERROR) {
        if (alIsBuffer(buffer_)) alDeleteBuffers(1, &buffer_);
        // Back to 0, so the next call tries again.
        buffer_ = 0;
        return 0;
    }
    bufferGeneration_ = device->generation();
    return buffer_;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::span<const float> samples, int channels,
                                                int frequency) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm16(samples[i]);
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::span<const uint8_t> bytes, std::string name,
                                               std::string_view source) {
    // The length test comes first because the comparisons read up to byte 12.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        Fail(source, "expected a RIFF WAVE file, found another format");
    int format = 0, channels = 0, frequency = 0, bits = 0;
    std::span<const uint8_t> data;
    bool haveFormat = false, haveData = false;
    // Walks the chunks, each an 8-byte header and a body. Unknown ones are skipped, and fewer than
    // 8 bytes left at the end are ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = ReadLittle(chunk + 4, 4);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (size > bytes.size() - at - 8) Fail(source, "expected a complete chunk, found the file cut short");
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = static_cast<int>(ReadLittle(chunk + 8, 2));
            channels = static_cast<int>(ReadLittle(chunk + 10, 2));
            frequency = static_cast<int>(ReadLittle(chunk + 12, 4));
            bits = static_cast<int>(ReadLittle(chunk + 22, 2));
            // An extensible header keeps the real format code at the start of its sub-format
            // field, 24 bytes into the body.
            if (format == 0xFFFE && size >= 40) format = static_cast<int>(ReadLittle(chunk + 32, 2));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(at + 8, size);
            haveData = true;
        }
        // Chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) Fail(source, "expected fmt and data chunks, found them missing");
    if (channels != 1 && channels != 2)
        Fail(source, "expected 1 or 2 channels, found " + std::to_string(channels));
    // A rate too large for int has turned negative in the cast and is refused here as well.
    if (frequency <= 0) Fail(source, "expected a sample rate above 0, found " + std::to_string(frequency));
    std::vector<int16_t> pcm;
    if (format == 1 && bits == 16) {
        pcm.resize(data.size() / 2);
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(ReadLittle(&data[i * 2], 2));
    } else if (format == 1 && bits == 8) {
        pcm.resize(data.size());
        // 8-bit WAVE samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((data[i] - 128) << 8);
    } else if (format == 3 && bits == 32) {
        pcm.resize(data.size() / 4);
        for (size_t i = 0; i < pcm.size(); ++i) {
            const uint32_t raw = ReadLittle(&data[i * 4], 4);
            float value;
            std::memcpy(&value, &raw, 4);
            pcm[i] = ToPcm16(value);
        }
    } else {
        Fail(source, "expected 8- or 16-bit PCM or 32-bit float samples, found format " + std::to_string(format) +
                         " with " + std::to_string(bits) + " bits");
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::ParseOgg(std::span<const uint8_t> bytes, std::string name,
                                               std::string_view source) {
    int channels = 0, frequency = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &output);
    if (frames < 0 || !output) Fail(source, "expected an Ogg Vorbis stream, found one that does not decode");
    // The decoder allocates with malloc. Taking ownership before the channel check frees the
    // memory when Fail throws.
    std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
    if (channels != 1 && channels != 2)
        Fail(source, "expected 1 or 2 channels, found " + std::to_string(channels));
    // The frame count is per channel, hence the multiplication.
    std::vector<int16_t> pcm(output, output + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(path, "expected a readable file, found none");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::filesystem::path filePath(path);
    if (name.empty()) name = filePath.stem().string();
    std::string extension = filePath.extension().string();
    // tolower is undefined for negative values, so each character goes in as unsigned.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".ogg") return ParseOgg(bytes, std::move(name), path);
    if (extension == ".wav") return ParseWav(bytes, std::move(name), path);
    Fail(path, "expected a .wav or .ogg file, found \"" + extension + "\"");
}

void AudioClip::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Copied before the move: the assignment below evaluates its right side first, which would
    // leave clip null when its name is read.
    const std::string key = clip->name();
    Registry()[key] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) {
    if (auto it = Registry().find(name); it != Registry().end()) return it->second;
    std::shared_ptr<AudioClip> made = Synth::Get(name);
    // Register ignores null, so a name the Synth does not make is not stored and is asked for
    // again next time.
    Register(made);
    return made;
}

bool AudioClip::IsRegistered(std::string_view name) { return Registry().contains(name); }

void AudioClip::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    // Only the registry's share goes; a clip still held elsewhere lives on.
    if (it != Registry().end()) Registry().erase(it);
}

}  // namespace eng
