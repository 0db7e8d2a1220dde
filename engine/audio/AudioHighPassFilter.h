#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {

// Cuts the low end of every sound played by the AudioSource on the same object, through EFX's
// high-pass filter. EFX filters have a fixed reference frequency, so the cut-off sets how much
// of the low band is let through and a higher resonance steepens it.
class AudioHighPassFilter : public Component {
public:
    float cutoffFrequency = 5000.0f;  // Hz, 10..22000
    float resonance = 1.0f;           // 1..10

    ~AudioHighPassFilter() override;
    void OnEnable() override;
    void OnDisable() override;

    // EFX low-band gain for the settings, 0..1.
    static float LowBandGain(float cutoffHz, float resonanceQ);

private:
    friend class AudioSystem;
    unsigned filter_ = 0;
    uint64_t generation_ = 0;
    float appliedGain_ = -1.0f;
};

}  // namespace eng
