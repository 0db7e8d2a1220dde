/*
 * Links itself to the AudioSource on its object while enabled and turns cut-off and resonance into
 * a low-band gain. The EFX filter object itself is made and deleted by AudioSystem.
 */
#include "engine/audio/AudioHighPassFilter.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
// OpenAL Soft's high-pass shelf sits at this frequency; the low band lies below it.
constexpr float REFERENCE_HZ = 250.0f;
}  // namespace

AudioHighPassFilter::~AudioHighPassFilter() {
    if (AudioSystem* system = AudioSystem::Find()) system->DeleteFilter(*this);
}

void AudioHighPassFilter::OnEnable() {
    if (AudioSource* source = GetComponent<AudioSource>()) source->filter_ = this;
}

void AudioHighPassFilter::OnDisable() {
    // Clears the link only if it is this filter's own.
    if (AudioSource* source = GetComponent<AudioSource>(); source && source->filter_.get() == this)
        source->filter_ = nullptr;
}

float AudioHighPassFilter::LowBandGain(float cutoffHz, float resonanceQ) {
    const float cutoff = Mathf::Clamp(cutoffHz, 10.0f, 22000.0f);
    const float steepness = 1.0f + (Mathf::Clamp(resonanceQ, 1.0f, 10.0f) - 1.0f) * 0.25f;
    // At 1000 Hz the base is 250 / 1000 = 0.25: resonance 1 keeps 0.25, while resonance 5 has
    // steepness 2 and gives 0.0625. Cut-offs up to 250 Hz leave the gain at 1.
    return std::pow(Mathf::Min(1.0f, REFERENCE_HZ / cutoff), steepness);
}

}  // namespace eng
