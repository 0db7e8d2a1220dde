#pragma once
#include <string>

#include "engine/services/AssetSchemaFwd.h"

namespace Orvan::Kel::FPS {

// How a spring moves: its damping, stiffness and mass, and `speed`, which scales the time it
// is given each evaluation.
struct SpringSettings {
    float damping = 15;
    float stiffness = 1;
    float mass = 1;
    float speed = 1;

    static SpringSettings Default() { return {15, 1, 1, 1}; }

    static void Describe(eng::AssetSchema<SpringSettings>& s);
};

}  // namespace Orvan::Kel::FPS

// The acceleration divides by the mass, so a data file with no positive mass is refused where
// it is written rather than turning every motion using it into NaN.
template <>
struct eng::AssetValue<Orvan::Kel::FPS::SpringSettings> {
    static std::string Expected();
    static void Read(Orvan::Kel::FPS::SpringSettings& out, const AssetJson& json, AssetReader& reader);
};
