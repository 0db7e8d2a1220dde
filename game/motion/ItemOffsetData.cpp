/*
 * Binds the held weapon's offset vectors to their data keys, as a location and a rotation for each
 * pose and one more pair for the action offset.
 */
#include "game/motion/ItemOffsetData.h"

#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::FPS {

// The strings are what the data files spell out: a member can be renamed freely, but a changed key
// no longer matches existing records.
void ItemOffsetData::Describe(eng::AssetSchema<ItemOffsetData>& s) {
    s.optional("standingLocation", &ItemOffsetData::standingLocation);
    s.optional("standingRotation", &ItemOffsetData::standingRotation);
    s.optional("aimingLocation", &ItemOffsetData::aimingLocation);
    s.optional("aimingRotation", &ItemOffsetData::aimingRotation);
    s.optional("runningLocation", &ItemOffsetData::runningLocation);
    s.optional("runningRotation", &ItemOffsetData::runningRotation);
    s.optional("crouchingLocation", &ItemOffsetData::crouchingLocation);
    s.optional("crouchingRotation", &ItemOffsetData::crouchingRotation);
    s.optional("actionLocation", &ItemOffsetData::actionLocation);
    s.optional("actionRotation", &ItemOffsetData::actionRotation);
}

}  // namespace Orvan::Kel::FPS
