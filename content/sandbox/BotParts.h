#pragma once
#include <string>

#include "engine/core/GameObject.h"

// What makes a built character a bot: its controller with the named action holder, the path
// movement, the look, the animator and the relay of its animation events. The body (rigid body,
// collider, entity) and the rig come first.
void AddBotBrain(eng::GameObject& root, const std::string& actionHolder);
