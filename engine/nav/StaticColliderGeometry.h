#pragma once
#include "engine/math/LayerMask.h"
#include "engine/nav/NavSystem.h"

namespace eng {

// The navigation system's geometry source in the game: the static colliders of the physics world
// (the current engine's) on the layers of `mask`. Hands over nothing when there is no world.
NavSystem::GeometrySource StaticColliderGeometry(LayerMask mask = LayerMask::Everything());

}  // namespace eng
