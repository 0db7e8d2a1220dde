#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/services/AssetSchema.h"

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::Monet {

// How an ejected cartridge case flies, spins, sounds and how long it stays.
class CaseData : public eng::Asset {
public:
    eng::Vector3 minForce;
    eng::Vector3 maxForce;
    float minRotation = 0;
    float maxRotation = 0;
    float destroyTime = 0;
    std::vector<eng::NamedRef<eng::AudioClip>> clips;
    float speed = 2500;  // degrees per second

    static void Describe(eng::AssetSchema<CaseData>& s) {
        s.field("minForce", &CaseData::minForce);
        s.field("maxForce", &CaseData::maxForce);
        s.field("minRotation", &CaseData::minRotation);
        s.field("maxRotation", &CaseData::maxRotation);
        s.field("destroyTime", &CaseData::destroyTime);
        s.optional("clips", &CaseData::clips);
        s.field("speed", &CaseData::speed, 2500.0f);
    }
};

}  // namespace Orvan::Kel::Monet
