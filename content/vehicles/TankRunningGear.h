#pragma once

namespace eng {
class GameObject;
}

// Half the distance between the middles of the tank's tracks.
inline constexpr float TANK_TRACK_X = 1.45f;

// The tank's road wheels, the sprockets and idlers, and the two tracks
// wrapped round them with their tread: everything below the hull of the "Tank" template.
void AddTankRunningGear(eng::GameObject& tank);
