/*
 * Reads spring settings from data and refuses a mass that is not positive.
 */
#include "game/motion/SpringSettings.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

void SpringSettings::Describe(eng::AssetSchema<SpringSettings>& s) {
    // These fallbacks equal SpringSettings::Default(); keep the two in step.
    s.field("damping", &SpringSettings::damping, 15.0f);
    s.field("stiffness", &SpringSettings::stiffness, 1.0f);
    s.field("mass", &SpringSettings::mass, 1.0f);
    s.field("speed", &SpringSettings::speed, 1.0f);
}

}  // namespace Orvan::Kel::FPS

std::string eng::AssetValue<Orvan::Kel::FPS::SpringSettings>::Expected() {
    return AssetSchema<Orvan::Kel::FPS::SpringSettings>::NameWithArticle() + " object";
}

void eng::AssetValue<Orvan::Kel::FPS::SpringSettings>::Read(Orvan::Kel::FPS::SpringSettings& out, const AssetJson& json,
                                                            AssetReader& reader) {
    AssetSchema<Orvan::Kel::FPS::SpringSettings>::Get().Read(out, json, reader);
    // Tested after the schema has filled the record. NaN compares false here, so it is refused as
    // well.
    if (out.mass > 0) return;
    auto scope = reader.Enter("mass");
    // An omitted mass takes the fallback 1 and has already returned, so the key is there to be
    // quoted.
    reader.Fail("a mass above 0", json.at("mass"));
}
