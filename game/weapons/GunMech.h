#pragma once
#include <span>

#include "engine/services/EnumNames.h"

namespace Orvan::Kel::FPS {

// A weapon's fire mode. Only Auto differs (it fires while the control is held); a burst fires
// like a single shot.
enum class GunMech { Single = 0, Brust = 1, Auto = 2 };

constexpr eng::EnumName<GunMech> GUN_MECH_NAMES[] = {
    {GunMech::Single, "Single"}, {GunMech::Brust, "Brust"}, {GunMech::Auto, "Auto"}};
constexpr std::span<const eng::EnumName<GunMech>> EnumNames(GunMech) { return GUN_MECH_NAMES; }

}  // namespace Orvan::Kel::FPS
