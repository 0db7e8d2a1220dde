#pragma once
// Internal to engine/audio: the OpenAL device and context, and the EFX entry points.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cstdint>
#include <string>

namespace eng {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice() { Close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default device of the configured back end; on failure returns false and
    // leaves `failure` saying why.
    bool Open(std::string& failure);
    // Opens OpenAL Soft's loopback device instead: nothing plays, Render mixes on demand.
    bool OpenRecorder(int frequency, std::string& failure);
    void Close();
    // Mixes the next `frames` stereo frames into `out` (16-bit, interleaved); recorders only.
    void Render(int16_t* out, int frames);
    void SetPaused(bool paused);

    bool isOpen() const { return context_ != nullptr; }
    bool hasEfx() const { return genFilters != nullptr; }
    const std::string& name() const { return name_; }

    // The device that is open now, for objects that keep OpenAL names (clip buffers, filters).
    static AudioDevice* Current();
    // Changes whenever a device opens, so names made for an earlier device read as stale.
    uint64_t generation() const { return generation_; }

    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;

private:
    bool Finish(std::string& failure, const ALCint* attributes);

    ALCdevice* device_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string name_;
    uint64_t generation_ = 0;
};

}  // namespace eng
