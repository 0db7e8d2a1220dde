#pragma once
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
}  // namespace eng

// Where a spawn at `point` goes so that it does not start inside a loose body already there: the
// point itself when it is free, else the nearest free spot on rings round it, on ground of
// `ground` near the point's height. It stays at the point when no ring has room, and an object
// without solid colliders always does.
eng::Vector3 FreeRoomNear(const eng::GameObject& spawned, eng::Vector3 point, eng::LayerMask ground);
