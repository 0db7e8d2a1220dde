/*
 * Gives each spawn category a fixed number and a text name, and exposes the name table through an
 * overload chosen by the enum's type.
 */
#pragma once
#include <cstdint>
#include <span>

#include "engine/services/EnumNames.h"

// Spawn categories: the item bar's tabs, in tab order.
enum class TypeObject : int32_t { Enemies = 0, Allies = 1, Nextbots = 2, Interactions = 3, Builders = 4 };

// Keep equal to the number of enumerators and table rows when adding a category.
inline constexpr int TYPE_OBJECT_COUNT = 5;

inline constexpr eng::EnumName<TypeObject> TYPE_OBJECT_NAMES[] = {
    {TypeObject::Enemies, "Enemies"},
    {TypeObject::Allies, "Allies"},
    {TypeObject::Nextbots, "Nextbots"},
    {TypeObject::Interactions, "Interactions"},
    {TypeObject::Builders, "Builders"},
};
constexpr std::span<const eng::EnumName<TypeObject>> EnumNames(TypeObject) { return TYPE_OBJECT_NAMES; }
