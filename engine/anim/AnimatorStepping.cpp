// The state machine's step: time, events, transitions.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Normalised-time slack so a time reached by summed frame steps counts as reached.
constexpr double TIME_EPSILON = 1e-6;
// Bounds the work of one huge step through a very short looping state.
constexpr double MAXIMUM_LOOPS_PER_STEP = 1000;

// Whether `mark` lies in (from, to], or [from, to] when the step starts the state.
bool Crossed(double from, double to, double mark, bool inclusive) {
    // A mark at 0.5 becomes 0.499999, so a step ending at 0.4999995 reaches it, and the next step,
    // starting there, does not count it again. The inclusive case needs the wider lower bound: a
    // mark at 0 shifts to -0.000001, which a step starting at 0 would otherwise miss.
    const double shifted = mark - TIME_EPSILON;
    return (inclusive ? shifted >= from - 2 * TIME_EPSILON : shifted > from) && shifted <= to;
}

}  // namespace

void Animator::Advance(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    if (!bound_) Rebind();
    // Requests go in before any layer moves, so this step already plays their outcome.
    ApplyRequests();
    // The loop holds references into the layers and the controller while event handlers run, so a
    // controller waiting in deferredController_ is applied after it.
    advancing_ = true;
    const float step = deltaTime * speed;
    bool alive = true;
    for (size_t i = 0; i < layers_.size() && alive; ++i) {
        Layer& layer = layers_[i];
        const AnimatorState& state = State(i, layer.state);
        const double from = layer.time;
        // The flag is used up by the first step in a state, so a mark right at the start counts
        // once.
        const bool inclusive = layer.entered;
        layer.entered = false;
        // Seconds become state lengths: 0.1 seconds in a 2 second state adds 0.05.
        layer.time += step * StateSpeed(state) / state.length;
        if (layer.fromState >= 0) {
            const AnimatorState& fading = State(i, layer.fromState);
            const double fadingFrom = layer.fromTime;
            layer.fromTime += step * StateSpeed(fading) / fading.length;
            // The outgoing state keeps firing its events during the fade, ahead of the new
            // state's. It is already under way, so its start is not inclusive.
            alive = FireEvents(i, fading, fadingFrom, layer.fromTime, false);
            // The absolute value lets a fade finish even when playback runs backwards.
            layer.fadeElapsed += std::fabs(step);
            // Ending the fade before TryTransition lets the state's own transitions be tested in
            // this same step.
            if (layer.fadeElapsed >= layer.fadeDuration) layer.fromState = -1;
        }
        alive = alive && FireEvents(i, state, from, layer.time, inclusive);
        if (alive) TryTransition(i, from, inclusive);
    }
    advancing_ = false;
    if (hasDeferredController_) {
        hasDeferredController_ = false;
        // The new controller replaces the states just stepped, so nothing is written from them.
        ApplyController(std::move(deferredController_));
        return;
    }
    if (!alive) return;
    // Transitions come first, so conditions see the values written here from the next step on,
    // while the pose already shows any state just entered.
    WriteCurves();
    WritePoses();
}

bool Animator::FireEvents(size_t layerIndex, const AnimatorState& state, double from, double to, bool inclusive) {
    // Backward and standing steps fire nothing, except that a zero-length first step can still
    // reach a mark at its start.
    if (state.events.empty() || !(to > from || (inclusive && to == from))) return true;
    double firstLoop = 0, lastLoop = 0;
    // Every loop touched is checked: from 0.9 to 2.1, an event at 0.5 fires once, at 1.5, and one
    // at 0 fires at 1 and 2. Without looping, loop 0 is the sole pass. Loops past the cap are
    // dropped.
    if (state.loop) {
        firstLoop = std::floor(from);
        lastLoop = std::min(std::floor(to + TIME_EPSILON), firstLoop + MAXIMUM_LOOPS_PER_STEP);
    }
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEventDefinition& definition : state.events) {
            if (!Crossed(from, to, loop + definition.time, inclusive)) continue;
            AnimationEvent event;
            event.functionName = definition.function;
            event.argument = definition.argument;
            event.intParameter = definition.intParameter;
            event.floatParameter = definition.floatParameter;
            event.stringParameter = definition.stringParameter;
            event.boolParameter = definition.boolParameter;
            event.stateName = state.name;
            event.layer = static_cast<int>(layerIndex);
            // Gathered anew for each event, since an earlier handler may have changed the
            // components.
            gameObject().GetComponents<AnimationEventReceiver>(receivers_);
            for (AnimationEventReceiver* receiver : receivers_) receiver->OnAnimationEvent(event);
            // A handler may have switched this animator off; it stops where it is.
            if (!isActiveAndEnabled()) return false;
        }
    }
    return true;
}

bool Animator::ConditionsMet(const AnimatorTransition& transition) const {
    // All conditions must hold, so an empty list passes.
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter& value = parameters_[static_cast<size_t>(condition.parameter)];
        const bool isInt = controller_->parameters[static_cast<size_t>(condition.parameter)].type ==
                           AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
        bool met = false;
        switch (condition.mode) {
            // Triggers are read through boolValue too, the field Take clears.
            case AnimatorConditionMode::If: met = value.boolValue; break;
            case AnimatorConditionMode::IfNot: met = !value.boolValue; break;
            case AnimatorConditionMode::Greater: met = number > condition.threshold; break;
            case AnimatorConditionMode::Less: met = number < condition.threshold; break;
            // The threshold is cut to a whole number, so 2.9 tests for 2.
            case AnimatorConditionMode::Equals: met = value.intValue == static_cast<int>(condition.threshold); break;
            case AnimatorConditionMode::NotEqual: met = value.intValue != static_cast<int>(condition.threshold); break;
        }
        if (!met) return false;
    }
    return true;
}

bool Animator::TryTransition(size_t layerIndex, double from, bool inclusive) {
    const AnimatorLayer& definition = controller_->layers[layerIndex];
    Layer& layer = layers_[layerIndex];
    // The first match in list order wins, ahead of the state's own transitions. Exit times are not
    // consulted here.
    for (const AnimatorTransition& transition : definition.anyStateTransitions) {
        // Without this, a condition that stays true would restart the state on each step.
        if (transition.destination == layer.state && !transition.canTransitionToSelf) continue;
        if (!ConditionsMet(transition)) continue;
        Take(layerIndex, transition);
        return true;
    }
    // A cross-fade in progress is only interrupted from any state.
    if (layer.fromState >= 0) return false;
    const AnimatorState& state = State(layerIndex, layer.state);
    for (const AnimatorTransition& transition : state.transitions) {
        if (transition.hasExitTime) {
            // Below 1 on a looping state the exit time comes round once per loop.
            const bool met = state.loop && transition.exitTime < 1.0f
                                 ? [&] {
                                       for (double loop = std::floor(from); loop <= std::floor(layer.time); ++loop)
                                           if (Crossed(from, layer.time, loop + transition.exitTime, inclusive))
                                               return true;
                                       return false;
                                   }()
                                 : layer.time + TIME_EPSILON >= transition.exitTime;
            if (!met) continue;
        }
        if (!ConditionsMet(transition)) continue;
        Take(layerIndex, transition);
        return true;
    }
    return false;
}

void Animator::Take(size_t layerIndex, const AnimatorTransition& transition) {
    // Taking the transition spends its triggers, so layers stepped later no longer see them set.
    // Bools and numbers stay as they are.
    for (const AnimatorCondition& condition : transition.conditions)
        if (controller_->parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            parameters_[static_cast<size_t>(condition.parameter)].boolValue = false;
    const AnimatorState& source = State(layerIndex, layers_[layerIndex].state);
    // A duration that is not fixed counts in lengths of the state being left: 0.25 of a 2 second
    // state is 0.5 seconds. The source is therefore read before Enter.
    const float seconds = transition.fixedDuration ? transition.duration : transition.duration * source.length;
    Enter(layerIndex, transition.destination, transition.offset, seconds);
}

}  // namespace eng
