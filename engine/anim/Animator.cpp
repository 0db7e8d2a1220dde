#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {

// Normalised-time slack so a time reached by summed frame steps counts as reached.
constexpr double TIME_EPSILON = 1e-6;
// Bounds the work of one huge step through a very short looping state.
constexpr double MAXIMUM_LOOPS_PER_STEP = 1000;

// Whether `mark` lies in (from, to], or [from, to] when the step starts the state.
bool Crossed(double from, double to, double mark, bool inclusive) {
    const double shifted = mark - TIME_EPSILON;
    return (inclusive ? shifted >= from - 2 * TIME_EPSILON : shifted > from) && shifted <= to;
}

// Where a state's tracks and curves are sampled: looping states wrap, the others hold their ends.
float TrackTime(const AnimatorState& state, double time) {
    return static_cast<float>(state.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
}

// Active animators in the order they were enabled; holes are left while AdvanceAll runs.
struct ActiveAnimators {
    std::vector<Animator*> items;
    int iterating = 0;
    bool holes = false;
};

ActiveAnimators& Active() {
    static ActiveAnimators active;
    return active;
}

}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) { ApplyController(std::move(controller)); }

Animator::~Animator() { Unregister(); }

void Animator::Awake() { requests_.reserve(8); }

void Animator::OnEnable() {
    ResetToDefaults();
    bound_ = false;
    if (!registered_) {
        Active().items.push_back(this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    requests_.clear();
    Unregister();
}

void Animator::Unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& active = Active();
    auto it = std::find(active.items.begin(), active.items.end(), this);
    if (it == active.items.end()) return;
    if (active.iterating) {
        *it = nullptr;  // AdvanceAll is walking the list; it closes the hole when done
        active.holes = true;
    } else {
        active.items.erase(it);
    }
}

void Animator::AdvanceAll(float deltaTime) {
    auto& active = Active();
    ++active.iterating;
    for (size_t i = 0; i < active.items.size(); ++i)
        if (Animator* animator = active.items[i]) animator->Advance(deltaTime);
    if (--active.iterating == 0 && active.holes) {
        std::erase(active.items, nullptr);
        active.holes = false;
    }
}

// ---- controller and defaults ----

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (advancing_) {
        // Layers are being walked; swap them once the step is over.
        deferredController_ = std::move(controller);
        hasDeferredController_ = true;
        return;
    }
    ApplyController(std::move(controller));
}

void Animator::ApplyController(std::shared_ptr<AnimatorController> controller) {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    if (controller) {
        for (const AnimatorParameter& definition : controller->parameters) {
            Parameter& value = parameters.emplace_back();
            const int old = ParameterIndex(definition.id);
            if (old >= 0 && controller_->parameters[static_cast<size_t>(old)].type == definition.type) {
                value = parameters_[static_cast<size_t>(old)];
                value.velocity = 0.0f;
                continue;
            }
            value.floatValue = definition.defaultFloat;
            value.intValue = definition.defaultInt;
            value.boolValue = definition.defaultBool;
        }
        for (size_t i = 0; i < controller->layers.size(); ++i) {
            const AnimatorLayer& definition = controller->layers[i];
            Layer& layer = layers.emplace_back();
            layer.state = definition.defaultState;
            const int old = controller_ ? controller_->FindLayer(definition.name) : -1;
            layer.weight = old >= 0 ? layers_[static_cast<size_t>(old)].weight : definition.defaultWeight;
            if (i == 0) layer.weight = 1.0f;
        }
    }
    controller_ = std::move(controller);
    parameters_ = std::move(parameters);
    layers_ = std::move(layers);
    bound_ = false;
    warnedUnbound_ = false;
}

void Animator::ResetToDefaults() {
    if (!controller_) return;
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorParameter& definition = controller_->parameters[i];
        parameters_[i] = {definition.defaultFloat, definition.defaultInt, definition.defaultBool, 0.0f};
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& definition = controller_->layers[i];
        layers_[i] = Layer{};
        layers_[i].state = definition.defaultState;
        layers_[i].weight = i == 0 ? 1.0f : definition.defaultWeight;
    }
}

const AnimatorState& Animator::State(size_t layer, int index) const {
    return controller_->layers[layer].states[static_cast<size_t>(index)];
}

float Animator::StateSpeed(const AnimatorState& state) const {
    const float multiplier =
        state.speedParameter >= 0 ? parameters_[static_cast<size_t>(state.speedParameter)].floatValue : 1.0f;
    return state.speed * multiplier;
}

float Animator::FadeWeight(const Layer& layer) const {
    if (layer.fromState < 0) return 1.0f;
    return Mathf::Clamp01(layer.fadeElapsed / layer.fadeDuration);
}

// ---- playing states ----

void Animator::Queue(Request request) { requests_.push_back(request); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Queue({layer, stateHash, normalizedTime, 0.0f, false});
}
void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset) {
    CrossFade(StringToHash(state), normalizedDuration, layer, normalizedTimeOffset);
}
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    Queue({layer, stateHash, normalizedTimeOffset, normalizedDuration, false});
}
void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float secondsOffset) {
    CrossFadeInFixedTime(StringToHash(state), seconds, layer, secondsOffset);
}
void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float secondsOffset) {
    Queue({layer, stateHash, secondsOffset, seconds, true});
}

void Animator::ApplyRequests() {
    for (const Request& request : requests_) {
        int layer = request.layer;
        if (layer < 0) {
            for (size_t i = 0; i < layers_.size() && layer < 0; ++i)
                if (controller_->layers[i].FindState(request.stateHash) >= 0) layer = static_cast<int>(i);
        }
        if (layer < 0 || layer >= layerCount()) continue;
        const size_t index = static_cast<size_t>(layer);
        const int state = controller_->layers[index].FindState(request.stateHash);
        if (state < 0) continue;
        const AnimatorState& destination = State(index, state);
        float seconds = request.duration;
        double start = request.time;
        if (request.fixed) {
            start = request.time / destination.length;
        } else {
            seconds = request.duration * State(index, layers_[index].state).length;
        }
        Enter(index, state, start, seconds);
    }
    requests_.clear();
}

void Animator::Enter(size_t layerIndex, int state, double time, float fadeSeconds) {
    Layer& layer = layers_[layerIndex];
    if (fadeSeconds > 0.0f) {
        layer.fromState = layer.state;
        layer.fromTime = layer.time;
        layer.fadeElapsed = 0.0f;
        layer.fadeDuration = fadeSeconds;
    } else {
        layer.fromState = -1;
    }
    layer.state = state;
    layer.time = time;
    layer.entered = true;
}

// ---- stepping ----

void Animator::Advance(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    if (!bound_) Rebind();
    ApplyRequests();
    advancing_ = true;
    const float step = deltaTime * speed;
    bool alive = true;
    for (size_t i = 0; i < layers_.size() && alive; ++i) {
        Layer& layer = layers_[i];
        const AnimatorState& state = State(i, layer.state);
        const double from = layer.time;
        const bool inclusive = layer.entered;
        layer.entered = false;
        layer.time += step * StateSpeed(state) / state.length;
        if (layer.fromState >= 0) {
            const AnimatorState& fading = State(i, layer.fromState);
            const double fadingFrom = layer.fromTime;
            layer.fromTime += step * StateSpeed(fading) / fading.length;
            alive = FireEvents(i, fading, fadingFrom, layer.fromTime, false);
            layer.fadeElapsed += std::fabs(step);
            if (layer.fadeElapsed >= layer.fadeDuration) layer.fromState = -1;
        }
        alive = alive && FireEvents(i, state, from, layer.time, inclusive);
        if (alive) TryTransition(i, from, inclusive);
    }
    advancing_ = false;
    if (hasDeferredController_) {
        hasDeferredController_ = false;
        ApplyController(std::move(deferredController_));
        return;
    }
    if (!alive) return;
    WriteCurves();
    WritePoses();
}

bool Animator::FireEvents(size_t layerIndex, const AnimatorState& state, double from, double to, bool inclusive) {
    if (state.events.empty() || !(to > from || (inclusive && to == from))) return true;
    double firstLoop = 0, lastLoop = 0;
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
            gameObject().GetComponents<AnimationEventReceiver>(receivers_);
            for (AnimationEventReceiver* receiver : receivers_) receiver->OnAnimationEvent(event);
            // A handler may have switched this animator off; it stops where it is.
            if (!isActiveAndEnabled()) return false;
        }
    }
    return true;
}

bool Animator::ConditionsMet(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const Parameter& value = parameters_[static_cast<size_t>(condition.parameter)];
        const bool isInt = controller_->parameters[static_cast<size_t>(condition.parameter)].type ==
                           AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(value.intValue) : value.floatValue;
        bool met = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: met = value.boolValue; break;
            case AnimatorConditionMode::IfNot: met = !value.boolValue; break;
            case AnimatorConditionMode::Greater: met = number > condition.threshold; break;
            case AnimatorConditionMode::Less: met = number < condition.threshold; break;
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
    for (const AnimatorTransition& transition : definition.anyStateTransitions) {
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
    for (const AnimatorCondition& condition : transition.conditions)
        if (controller_->parameters[static_cast<size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            parameters_[static_cast<size_t>(condition.parameter)].boolValue = false;
    const AnimatorState& source = State(layerIndex, layers_[layerIndex].state);
    const float seconds = transition.fixedDuration ? transition.duration : transition.duration * source.length;
    Enter(layerIndex, transition.destination, transition.offset, seconds);
}

// ---- outputs ----

void Animator::WriteCurves() {
    bool any = false;
    for (size_t p = 0; p < curveDriven_.size(); ++p) {
        if (!curveDriven_[p]) continue;
        parameters_[p].floatValue = controller_->parameters[p].defaultFloat;
        any = true;
    }
    if (!any) return;
    auto curveOf = [](const AnimatorState& state, int parameter) -> const ParameterCurve* {
        for (const ParameterCurve& curve : state.curves)
            if (curve.parameter == parameter) return &curve;
        return nullptr;
    };
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = layers_[i];
        const float weight = i == 0 ? 1.0f : layer.weight;
        if (weight <= 0.0f) continue;
        const AnimatorState& state = State(i, layer.state);
        const AnimatorState* fading = layer.fromState >= 0 ? &State(i, layer.fromState) : nullptr;
        const float fade = FadeWeight(layer);
        auto blend = [&](int parameter, float value) {
            float& target = parameters_[static_cast<size_t>(parameter)].floatValue;
            target = Mathf::LerpUnclamped(target, value, weight);
        };
        for (const ParameterCurve& curve : state.curves) {
            const float value = curve.curve.Evaluate(TrackTime(state, layer.time));
            const ParameterCurve* other = fading ? curveOf(*fading, curve.parameter) : nullptr;
            const float below = other ? other->curve.Evaluate(TrackTime(*fading, layer.fromTime))
                                      : controller_->parameters[static_cast<size_t>(curve.parameter)].defaultFloat;
            blend(curve.parameter, Mathf::LerpUnclamped(below, value, fade));
        }
        if (!fading) continue;
        for (const ParameterCurve& curve : fading->curves) {
            if (curveOf(state, curve.parameter)) continue;
            const float value = curve.curve.Evaluate(TrackTime(*fading, layer.fromTime));
            const float neutral = controller_->parameters[static_cast<size_t>(curve.parameter)].defaultFloat;
            blend(curve.parameter, Mathf::LerpUnclamped(value, neutral, fade));
        }
    }
}

void Animator::Rebind() {
    bound_ = true;
    std::vector<Binding> previous = std::move(bindings_);
    bindings_.clear();
    trackBinding_.clear();
    stateTracks_.clear();
    layerStates_.clear();
    layerMask_.clear();
    curveDriven_.assign(parameters_.size(), 0);
    std::vector<std::string> paths;
    for (const AnimatorLayer& layer : controller_->layers) {
        layerStates_.push_back(stateTracks_.size());
        for (const AnimatorState& state : layer.states) {
            stateTracks_.push_back(trackBinding_.size());
            for (const ParameterCurve& curve : state.curves) curveDriven_[static_cast<size_t>(curve.parameter)] = 1;
            for (const PoseTrack& track : state.tracks) {
                auto known = std::find(paths.begin(), paths.end(), track.path);
                if (known != paths.end()) {
                    trackBinding_.push_back(static_cast<int>(known - paths.begin()));
                    continue;
                }
                Transform* target = transform().Find(track.path);
                if (!target) {
                    if (!warnedUnbound_)
                        Log::Warning("Animator on \"", gameObject().name, "\": no child \"", track.path,
                                     "\" for state \"", state.name, "\"");
                    trackBinding_.push_back(-1);
                    continue;
                }
                // A transform bound before keeps its first rest pose, not the animated one.
                Pose rest{target->localPosition(), target->localRotation(), target->localScale()};
                for (const Binding& old : previous)
                    if (old.transform.get() == target) rest = old.rest;
                trackBinding_.push_back(static_cast<int>(bindings_.size()));
                bindings_.push_back({Ref<Transform>(target), rest});
                paths.push_back(track.path);
            }
        }
    }
    warnedUnbound_ = true;
    for (const AnimatorLayer& layer : controller_->layers) {
        std::vector<char>& mask = layerMask_.emplace_back(bindings_.size(), 0);
        for (size_t b = 0; b < bindings_.size(); ++b) {
            const std::string& path = paths[b];
            mask[b] = layer.mask.empty() || std::any_of(layer.mask.begin(), layer.mask.end(), [&](const std::string& m) {
                          return path == m || (path.size() > m.size() && path.compare(0, m.size(), m) == 0 &&
                                               path[m.size()] == '/');
                      });
        }
    }
    pose_.resize(bindings_.size());
    layerPose_.resize(bindings_.size());
    fromPose_.resize(bindings_.size());
    touched_.assign(bindings_.size(), 0);
}

namespace {

template <class PoseT>
PoseT Blend(const PoseT& a, const PoseT& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Vector3::LerpUnclamped(a.scale, b.scale, t)};
}

template <class PoseT>
PoseT Keyed(const PoseTrack& track, float time, PoseT pose) {
    if (!track.positionKeys.empty()) pose.position = PoseTrack::Sample(track.positionKeys, time);
    if (!track.rotationKeys.empty()) pose.rotation = PoseTrack::Sample(track.rotationKeys, time);
    if (!track.scaleKeys.empty()) pose.scale = PoseTrack::Sample(track.scaleKeys, time);
    return pose;
}

}  // namespace

// Samples one layer's state (and the one fading out) into layerPose_, marking touched bindings.
void Animator::BlendLayerPose(size_t layerIndex) {
    const Layer& layer = layers_[layerIndex];
    const std::vector<char>& mask = layerMask_[layerIndex];
    const size_t stateBase = layerStates_[layerIndex];
    const float fade = FadeWeight(layer);
    const uint32_t fromStamp = ++stamp_;
    if (layer.fromState >= 0) {
        const AnimatorState& fading = State(layerIndex, layer.fromState);
        const size_t first = stateTracks_[stateBase + static_cast<size_t>(layer.fromState)];
        const float time = TrackTime(fading, layer.fromTime);
        for (size_t t = 0; t < fading.tracks.size(); ++t) {
            const int binding = trackBinding_[first + t];
            if (binding < 0 || !mask[static_cast<size_t>(binding)]) continue;
            const size_t b = static_cast<size_t>(binding);
            fromPose_[b] = Keyed(fading.tracks[t], time, layerPose_[b]);
            touched_[b] = fromStamp;
        }
    }
    const uint32_t stateStamp = ++stamp_;
    const AnimatorState& state = State(layerIndex, layer.state);
    const size_t first = stateTracks_[stateBase + static_cast<size_t>(layer.state)];
    const float time = TrackTime(state, layer.time);
    for (size_t t = 0; t < state.tracks.size(); ++t) {
        const int binding = trackBinding_[first + t];
        if (binding < 0 || !mask[static_cast<size_t>(binding)]) continue;
        const size_t b = static_cast<size_t>(binding);
        const Pose& from = touched_[b] == fromStamp ? fromPose_[b] : layerPose_[b];
        layerPose_[b] = Blend(from, Keyed(state.tracks[t], time, layerPose_[b]), fade);
        touched_[b] = stateStamp;
    }
    // Bindings only the fading state moves ease back to what lies below.
    for (size_t b = 0; b < bindings_.size(); ++b) {
        if (touched_[b] != fromStamp) continue;
        layerPose_[b] = Blend(fromPose_[b], layerPose_[b], fade);
        touched_[b] = stateStamp;
    }
}

void Animator::WritePoses() {
    if (bindings_.empty()) return;
    for (size_t b = 0; b < bindings_.size(); ++b) pose_[b] = bindings_[b].rest;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const float weight = i == 0 ? 1.0f : Mathf::Clamp01(layers_[i].weight);
        if (weight <= 0.0f) continue;
        const bool additive = controller_->layers[i].blending == AnimatorLayerBlending::Additive;
        for (size_t b = 0; b < bindings_.size(); ++b) layerPose_[b] = additive ? bindings_[b].rest : pose_[b];
        BlendLayerPose(i);
        const uint32_t stamp = stamp_;
        for (size_t b = 0; b < bindings_.size(); ++b) {
            if (touched_[b] != stamp) continue;
            if (!additive) {
                pose_[b] = Blend(pose_[b], layerPose_[b], weight);
                continue;
            }
            const Pose& rest = bindings_[b].rest;
            pose_[b].position += (layerPose_[b].position - rest.position) * weight;
            const Quaternion delta = Quaternion::Inverse(rest.rotation) * layerPose_[b].rotation;
            pose_[b].rotation = pose_[b].rotation * Quaternion::Slerp(Quaternion::identity, delta, weight);
            pose_[b].scale += (layerPose_[b].scale - rest.scale) * weight;
        }
    }
    for (size_t b = 0; b < bindings_.size(); ++b) {
        Transform* target = bindings_[b].transform.get();
        if (!target) continue;
        target->SetLocalPositionAndRotation(pose_[b].position, pose_[b].rotation);
        target->SetLocalScale(pose_[b].scale);
    }
}

// ---- parameters ----

int Animator::ParameterIndex(int id) const { return controller_ ? controller_->FindParameter(id) : -1; }

bool Animator::HasParameter(int id) const { return ParameterIndex(id) >= 0; }

void Animator::SetFloat(int id, float value) {
    const int index = ParameterIndex(id);
    if (index >= 0) parameters_[static_cast<size_t>(index)].floatValue = value;
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    const int index = ParameterIndex(id);
    if (index < 0) return;
    Parameter& parameter = parameters_[static_cast<size_t>(index)];
    parameter.floatValue =
        Mathf::SmoothDamp(parameter.floatValue, value, parameter.velocity, dampTime, Mathf::Infinity, deltaTime);
}

float Animator::GetFloat(int id) const {
    const int index = ParameterIndex(id);
    return index >= 0 ? parameters_[static_cast<size_t>(index)].floatValue : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    const int index = ParameterIndex(id);
    if (index >= 0) parameters_[static_cast<size_t>(index)].boolValue = value;
}

bool Animator::GetBool(int id) const {
    const int index = ParameterIndex(id);
    return index >= 0 && parameters_[static_cast<size_t>(index)].boolValue;
}

void Animator::SetInt(int id, int value) {
    const int index = ParameterIndex(id);
    if (index >= 0) parameters_[static_cast<size_t>(index)].intValue = value;
}

int Animator::GetInt(int id) const {
    const int index = ParameterIndex(id);
    return index >= 0 ? parameters_[static_cast<size_t>(index)].intValue : 0;
}

void Animator::SetTrigger(int id) { SetBool(id, true); }
void Animator::ResetTrigger(int id) { SetBool(id, false); }

// ---- layers and state info ----

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the first layer always weighs 1
    layers_[static_cast<size_t>(layer)].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const size_t index = static_cast<size_t>(layer);
    const Layer& runtime = layers_[index];
    const bool fading = runtime.fromState >= 0;
    const AnimatorState& state = State(index, fading ? runtime.fromState : runtime.state);
    return {state.nameHash, static_cast<float>(fading ? runtime.fromTime : runtime.time), state.length,
            StateSpeed(state), state.loop};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const size_t index = static_cast<size_t>(layer);
    const AnimatorState& state = State(index, layers_[index].state);
    return {state.nameHash, static_cast<float>(layers_[index].time), state.length, StateSpeed(state), state.loop};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].fromState >= 0;
}

void Animator::GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const {
    out.clear();
    if (layer < 0 || layer >= layerCount()) return;
    const size_t index = static_cast<size_t>(layer);
    const Layer& runtime = layers_[index];
    const float fade = FadeWeight(runtime);
    if (runtime.fromState >= 0) out.push_back({State(index, runtime.fromState).clip, 1.0f - fade});
    out.push_back({State(index, runtime.state).clip, fade});
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() && controller_->layers[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

}  // namespace eng
