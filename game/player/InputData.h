#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// One frame's input, shared by reference between whoever writes it (the touch controls, keys,
// a gamepad, a bot's brain) and whoever reads it (movement, cameras, vehicles).
class InputData {
public:
    eng::Vector2 axisMove;  // x right, y forward
    eng::Vector2 axisLook;  // not yet used by a camera: x turns right, y turns up
    bool jump = false;      // held
    bool sprint = false;
    bool crouch = false;    // toggle this frame
    bool fire = false;      // held
    bool wheelie = false;   // held: the motorbike switches its wheelie on each press
    bool rearBrake = false; // held

    InputData() = default;
    InputData(eng::Vector2 move, eng::Vector2 look, bool inputJump, bool inputSprint, bool inputCrouch) {
        Input(move, look, inputJump, inputSprint, inputCrouch);
    }

    eng::Vector3 AxisMove() const { return {axisMove.x, axisMove.y, 0}; }
    void SetAxisMove(eng::Vector3 move) { axisMove = {move.x, move.y}; }

    // Leaves `fire` alone: the fire control writes it on its own.
    void Input(eng::Vector2 move, eng::Vector2 look, bool inputJump, bool inputSprint, bool inputCrouch) {
        axisMove = move;
        axisLook = look;
        jump = inputJump;
        sprint = inputSprint;
        crouch = inputCrouch;
    }
};

}  // namespace Orvan::Kel::FPS
