#pragma once
#include <string>

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

// How a spring moves: its damping, stiffness and mass, and `speed`, which scales the time it
// is given each evaluation.
struct SpringSettings {
    float damping = 15;
    float stiffness = 1;
    float mass = 1;
    float speed = 1;

    static SpringSettings Default() { return {15, 1, 1, 1}; }

    static void Describe(eng::AssetSchema<SpringSettings>& s) {
        s.field("damping", &SpringSettings::damping, 15.0f);
        s.field("stiffness", &SpringSettings::stiffness, 1.0f);
        s.field("mass", &SpringSettings::mass, 1.0f);
        s.field("speed", &SpringSettings::speed, 1.0f);
    }
};

}  // namespace Orvan::Kel::FPS

// The acceleration divides by the mass, so a data file with no positive mass is refused where
// it is written rather than turning every motion using it into NaN.
template <>
struct eng::AssetValue<Orvan::Kel::FPS::SpringSettings> {
    using Settings = Orvan::Kel::FPS::SpringSettings;
    static std::string Expected() { return AssetSchema<Settings>::NameWithArticle() + " object"; }
    static void Read(Settings& out, const AssetJson& json, AssetReader& reader) {
        AssetSchema<Settings>::Get().Read(out, json, reader);
        if (out.mass > 0) return;
        auto scope = reader.Enter("mass");
        reader.Fail("a mass above 0", json.at("mass"));
    }
};
