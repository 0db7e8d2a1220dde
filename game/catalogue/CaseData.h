#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/NamedRef.h"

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

    static void Describe(eng::AssetSchema<CaseData>& s);
};

}  // namespace Orvan::Kel::Monet
