/*
 * Translates between raw input event types and their script names through one table, so both
 * directions stay in step. A type missing from the table prints as "?", which does not translate
 * back.
 */
#include "engine/automation/EventNames.h"

#include <iterator>

namespace eng {
namespace {

using Type = InputEvent::Type;

// Both lookups take the first match, so types and names must each stay unique.
constexpr struct {
    Type type;
    const char* name;
} NAMES[] = {
    {Type::KeyDown, "key-down"},         {Type::KeyUp, "key-up"},
    {Type::MouseMove, "mouse-move"},     {Type::MouseButtonDown, "mouse-down"},
    {Type::MouseButtonUp, "mouse-up"},   {Type::MouseScroll, "mouse-scroll"},
    {Type::TouchDown, "touch-down"},     {Type::TouchMove, "touch-move"},
    {Type::TouchUp, "touch-up"},         {Type::TouchCancel, "touch-cancel"},
    {Type::GamepadButtonDown, "gamepad-down"}, {Type::GamepadButtonUp, "gamepad-up"},
    {Type::GamepadAxisMotion, "gamepad-axis"}, {Type::FocusLost, "focus-lost"},
};

}  // namespace

const char* EventTypeName(Type type) {
    for (const auto& entry : NAMES)
        if (entry.type == type) return entry.name;
    return "?";
}

bool EventTypeFromName(std::string_view name, Type& type) {
    for (const auto& entry : NAMES)
        if (name == entry.name) {
            type = entry.type;
            return true;
        }
    // An unknown name leaves `type` as the caller set it.
    return false;
}

}  // namespace eng
