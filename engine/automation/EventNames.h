#pragma once
#include <string_view>

#include "engine/input/InputEvent.h"

namespace eng {

// Names of raw input events in scripts ("touch-down", "gamepad-axis", ...), both ways.
const char* EventTypeName(InputEvent::Type type);
bool EventTypeFromName(std::string_view name, InputEvent::Type& type);

}  // namespace eng
