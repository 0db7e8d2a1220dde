/*
 * Opens an OpenAL playback or loopback device, makes a context current on it and tears both down
 * again. Open and OpenRecorder both start with Close and differ in how they obtain the device;
 * Finish then creates the context, loads the filter functions and publishes the object through the
 * file-wide pointer that Current returns. Render works after OpenRecorder only, since that is what
 * sets its function pointer.
 */
#include "engine/audio/detail/AudioDevice.h"

namespace eng {

namespace {
AudioDevice* openDevice = nullptr;
// Starts at 1, so the 0 held by an object that has not opened yet matches no number given out.
uint64_t nextGeneration = 1;
}  // namespace

AudioDevice* AudioDevice::Current() { return openDevice; }

bool AudioDevice::Open(std::string& failure) {
    Close();
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        failure = "no audio device could be opened";
        return false;
    }
    return Finish(failure, nullptr);
}

bool AudioDevice::OpenRecorder(int frequency, std::string& failure) {
    Close();
    const auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    device_ = openLoopback && renderSamples_ ? openLoopback(nullptr) : nullptr;
    if (!device_) {
        failure = "no loopback device could be opened";
        renderSamples_ = nullptr;
        return false;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, frequency, 0};
    return Finish(failure, attributes);
}

bool AudioDevice::Finish(std::string& failure, const ALCint* attributes) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        failure = "the audio device refused a context";
        // Frees the device, and also a context that was created but could not be made current, so
        // isOpen reports false.
        Close();
        return false;
    }
    if (const ALCchar* deviceName = alcGetString(device_, ALC_DEVICE_SPECIFIER)) name_ = deviceName;
    if (alcIsExtensionPresent(device_, "ALC_EXT_EFX")) {
        genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        // hasEfx looks at genFilters alone, so one missing function clears it and filters count as
        // absent altogether.
        if (!deleteFilters || !filteri || !filterf) genFilters = nullptr;
    }
    // Attenuation and panning are worked out by the engine; OpenAL only mixes and applies Doppler.
    alDistanceModel(AL_NONE);
    generation_ = nextGeneration++;
    openDevice = this;
    return true;
}

void AudioDevice::Render(int16_t* out, int frames) {
    if (renderSamples_ && device_ && frames > 0) renderSamples_(device_, out, frames);
}

void AudioDevice::Close() {
    // Another AudioDevice may have opened since; its registration must survive this one closing.
    if (openDevice == this) openDevice = nullptr;
    if (context_) {
        // A current context has to be released before it is destroyed, and destroyed before its
        // device closes.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    genFilters = nullptr;
    renderSamples_ = nullptr;
    name_.clear();
}

void AudioDevice::SetPaused(bool paused) {
    if (!device_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
    if (paused) {
        auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
        if (pause) pause(device_);
    } else {
        auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
        if (resume) resume(device_);
    }
}

}  // namespace eng
