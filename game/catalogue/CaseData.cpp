/*
 * Binds the data keys of a cartridge case record to its members. The default given for `speed`
 * repeats the member's initialiser, so change the two together.
 */
#include "game/catalogue/CaseData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

void CaseData::Describe(eng::AssetSchema<CaseData>& s) {
    s.field("minForce", &CaseData::minForce);
    s.field("maxForce", &CaseData::maxForce);
    s.field("minRotation", &CaseData::minRotation);
    s.field("maxRotation", &CaseData::maxRotation);
    s.field("destroyTime", &CaseData::destroyTime);
    s.optional("clips", &CaseData::clips);
    s.field("speed", &CaseData::speed, 2500.0f);
}

}  // namespace Orvan::Kel::Monet
