#pragma once
#include "game/player/CamType.h"

namespace eng {
class Transform;
}

namespace Orvan::Kel::FPS {

class Interactable;

// The steps every vehicle's entry and exit share, whatever it drives like: the vehicle camera
// and the vehicle's own look in, the player hidden, and, for the vehicles that fight beside the
// player, the vehicle's entity on its team; leaving undoes each of them.
namespace VehicleSeat {

void Enter(Interactable& vehicle, CamType camera, eng::Transform* camTrans, bool joinsPlayerTeam);
void Leave(Interactable& vehicle, bool leavesPlayerTeam);

// Only the player rides, one vehicle at a time: occupied is the player sitting in this one.
bool IsOccupied(const Interactable& vehicle);

}  // namespace VehicleSeat

}  // namespace Orvan::Kel::FPS
