/*
 * Binds recoil curves and the per-gun recoil records to their data keys. A RecoilData refers to
 * its ACurves by asset reference, so several guns can share one set of curves and still scale it
 * with their own state multipliers.
 */
#include "game/motion/RecoilData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

void ACurves::Describe(eng::AssetSchema<ACurves>& s) {
    s.field("locationMultiplier", &ACurves::locationMultiplier, 1.0f);
    s.optional("locationSpring", &ACurves::locationSpring);
    s.optional("locationCurves", &ACurves::locationCurves);
    s.field("rotationMultiplier", &ACurves::rotationMultiplier, 1.0f);
    s.optional("rotationSpring", &ACurves::rotationSpring);
    s.optional("rotationCurves", &ACurves::rotationCurves);
}

void RecoilData::Describe(eng::AssetSchema<RecoilData>& s) {
    // Separate from the multipliers inside the referenced ACurves.
    s.field("standingStateMultiplier", &RecoilData::standingStateMultiplier, 1.0f);
    s.optional("standingState", &RecoilData::standingState);
    s.field("aimingStateMultiplier", &RecoilData::aimingStateMultiplier, 1.0f);
    s.optional("aimingState", &RecoilData::aimingState);
}

}  // namespace Orvan::Kel::FPS
