/*
 * Defines the keys for effect, interface and music clips and pairs each with its text name.
 * Generic code reaches the right table by calling EnumNames with a value of the key type.
 */
#pragma once
#include <cstdint>
#include <span>

#include "engine/services/EnumNames.h"

// The names the sound catalogue files its clips under.
enum class SFX : int32_t { clickSFX = 0, spawnSFX = 1, selectSFX = 2, syringer = 3, normalCollision = 4, mechanicSfx = 5 };
enum class UISfx : int32_t { popupSfx = 0 };
enum class Music : int32_t { theme = 0, battle = 1, boss = 2 };

// A new enumerator needs a row here as well, or it has no text name.
inline constexpr eng::EnumName<SFX> SFX_NAMES[] = {
    {SFX::clickSFX, "clickSFX"},   {SFX::spawnSFX, "spawnSFX"},         {SFX::selectSFX, "selectSFX"},
    {SFX::syringer, "syringer"},   {SFX::normalCollision, "normalCollision"}, {SFX::mechanicSfx, "mechanicSfx"},
};
// The argument's value is unused; its type alone picks the overload.
constexpr std::span<const eng::EnumName<SFX>> EnumNames(SFX) { return SFX_NAMES; }

inline constexpr eng::EnumName<UISfx> UI_SFX_NAMES[] = {{UISfx::popupSfx, "popupSfx"}};
constexpr std::span<const eng::EnumName<UISfx>> EnumNames(UISfx) { return UI_SFX_NAMES; }

inline constexpr eng::EnumName<Music> MUSIC_NAMES[] = {{Music::theme, "theme"}, {Music::battle, "battle"}, {Music::boss, "boss"}};
constexpr std::span<const eng::EnumName<Music>> EnumNames(Music) { return MUSIC_NAMES; }
