#pragma once
#include <cstdint>
#include <span>

#include "engine/services/EnumNames.h"

namespace Orvan::Kel::FPS {

// Sides of a fight. None belongs to no side and is never chosen as a target.
enum class TeamName : int32_t { None = 0, Allies = 1, Enemy = 2 };

inline constexpr eng::EnumName<TeamName> TEAM_NAME_NAMES[] = {
    {TeamName::None, "None"},
    {TeamName::Allies, "Allies"},
    {TeamName::Enemy, "Enemy"},
};
constexpr std::span<const eng::EnumName<TeamName>> EnumNames(TeamName) { return TEAM_NAME_NAMES; }

}  // namespace Orvan::Kel::FPS
