#pragma once
#include "engine/math/Vector3.h"
#include "game/motion/SpringSettings.h"

namespace Orvan::Kel::FPS {

// A force added to a spring's target for a number of evaluations.
struct HeldForce {
    eng::Vector3 force;
    int frames = 0;

    eng::Vector3 Force() const { return force; }
    int Frames() const { return frames; }
};

// A damped spring in three dimensions, integrated in fixed sub-steps (velocity Verlet) so that
// it moves alike at any frame rate. Allocates nothing.
class Spring {
public:
    static constexpr float STEP_SIZE = 1.0f / 61.0f;
    // A frame's spring time just above the smallest one advanced makes the sub-step tiny; past
    // this many sub-steps the time is shared out evenly instead.
    static constexpr int MAX_SUB_STEPS = 64;

    SpringSettings settings{16, 169, 1, 1};
    eng::Vector3 initialVelocity;
    eng::Vector3 start;
    eng::Vector3 end;
    eng::Vector3 currentValue;
    eng::Vector3 currentVelocity;
    eng::Vector3 currentAcceleration;
    float stepSize = STEP_SIZE;
    bool isFirstEvaluate = true;
    int hFrames = 0;
    HeldForce heldForce;

    Spring() = default;
    explicit Spring(SpringSettings newSettings) : settings(newSettings) {}

    // Advances by this frame's time (Time::deltaTime) times the speed; returns the value.
    eng::Vector3 Evaluate();
    eng::Vector3 Evaluate(SpringSettings newSettings) {
        settings = newSettings;
        return Evaluate();
    }
    // The same over a given frame time, for callers with a clock of their own.
    eng::Vector3 Advance(float frameTime);

    void Adjust(SpringSettings newSettings) { settings = newSettings; }
    void UpdateEndValue(eng::Vector3 value) { end = value; }
    void UpdateEndValue(eng::Vector3 value, eng::Vector3 velocity) {
        end = value;
        currentVelocity = velocity;
    }
    void SetHeldForce(HeldForce force) { heldForce = force; }

    // How a frame's spring time is cut into sub-steps: `count` steps, all `length` long but the
    // last, which takes the rest. No steps when the time is too short to advance.
    struct SubSteps {
        int count = 0;
        float length = 0;
    };
    SubSteps Plan(float springTime) const;

private:
    void Reset();
    void Integrate(float d, eng::Vector3 target);
};

}  // namespace Orvan::Kel::FPS
