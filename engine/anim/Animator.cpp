/*
 * Holds an animator's running state: parameter values, one playback record per layer and a queue
 * of play requests, with parameters and layers indexed in step with the controller's own lists.
 * Enabling resets it to the controller's defaults and puts it in a process-wide list that
 * AdvanceAll walks. Play and cross-fade calls only queue; ApplyRequests later resolves their
 * hashes and durations against the layers and hands each result to Enter. Parameter setters act at
 * once, through an index found by id. Replacing the controller carries matching values over, and
 * waits if a step is running.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace eng {

namespace {

// Active animators in the order they were enabled; holes are left while AdvanceAll runs.
struct ActiveAnimators {
    std::vector<Animator*> items;
    int iterating = 0;
    bool holes = false;
};

// A local static is built on first use, so animators can register whatever the initialisation
// order of other statics.
ActiveAnimators& Active() {
    static ActiveAnimators active;
    return active;
}

}  // namespace

Animator::Animator(std::shared_ptr<AnimatorController> controller) { ApplyController(std::move(controller)); }

Animator::~Animator() { Unregister(); }

void Animator::Awake() { requests_.reserve(8); }

// Values and layer weights set before enabling are overwritten here by the controller's defaults.
void Animator::OnEnable() {
    ResetToDefaults();
    bound_ = false;
    // A second entry in the list would advance this animator twice per frame.
    if (!registered_) {
        Active().items.push_back(this);
        registered_ = true;
    }
}

// Requests still queued are dropped, so a Play made before disabling does not start the state
// after the next enable.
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
    // Erasing during the walk would shift later entries under the index. With A, B, C and the loop
    // at 1, removing B moves C to 1 while the loop goes on to 2, so C would miss its step.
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
    // Indexing and reading the size on each pass let handlers enable animators meanwhile:
    // push_back may move the storage, and the new entries are advanced in this same call.
    for (size_t i = 0; i < active.items.size(); ++i)
        if (Animator* animator = active.items[i]) animator->Advance(deltaTime);
    // Only the outermost walk closes the holes, since an outer loop still relies on its positions
    // when a nested call ends.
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
        // The flag is separate from the pointer because a null controller is a valid replacement
        // too.
        hasDeferredController_ = true;
        return;
    }
    ApplyController(std::move(controller));
}

// The new lists are built aside while controller_, parameters_ and layers_ still describe the old
// controller, as the lookups below need the old indices. All three are then replaced together, so
// their sizes keep matching. A null controller leaves both lists empty.
void Animator::ApplyController(std::shared_ptr<AnimatorController> controller) {
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    if (controller) {
        for (const AnimatorParameter& definition : controller->parameters) {
            Parameter& value = parameters.emplace_back();
            const int old = ParameterIndex(definition.id);
            // A value survives only if the id and the type both match; a parameter that changed
            // from int to float takes its new default. The damping velocity restarts at 0 either
            // way.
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
            // Layers are matched by name, so a weight follows its layer even when its position
            // changes.
            const int old = controller_ ? controller_->FindLayer(definition.name) : -1;
            layer.weight = old >= 0 ? layers_[static_cast<size_t>(old)].weight : definition.defaultWeight;
            // A former upper layer that is now first may bring another weight, so 1 is forced
            // after the lookup.
            if (i == 0) layer.weight = 1.0f;
        }
    }
    controller_ = std::move(controller);
    parameters_ = std::move(parameters);
    layers_ = std::move(layers);
    bound_ = false;
    warnedUnbound_ = false;
}

// Relies on parameters_ and layers_ being as long as the controller's lists, which ApplyController
// ensures.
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

// A state of speed 2 whose speed parameter holds 0.5 runs at 1; without a parameter the multiplier
// is 1.
float Animator::StateSpeed(const AnimatorState& state) const {
    const float multiplier =
        state.speedParameter >= 0 ? parameters_[static_cast<size_t>(state.speedParameter)].floatValue : 1.0f;
    return state.speed * multiplier;
}

// Weight of the state fading in: 0.1 s into a 0.4 s fade gives 0.25. The division needs a duration
// above 0, which holds because Enter sets fromState only together with a positive duration.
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

// Requests run in call order, so the last one for a layer wins, and a cross-fade queued after a
// Play fades from the state that Play entered. Those naming an unknown layer or state are skipped
// without effect.
void Animator::ApplyRequests() {
    for (const Request& request : requests_) {
        int layer = request.layer;
        if (layer < 0) {
            // The loop ends as soon as a layer is found, so the lowest layer holding the state is
            // taken.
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
            // Layer times are normalised, so an offset of 0.5 s into a 2 s state becomes 0.25.
            start = request.time / destination.length;
        } else {
            // The fraction refers to the layer's state at this moment, which during a fade is the
            // one fading in. 0.25 of a 2 s state gives 0.5 s; the state's speed is not counted.
            seconds = request.duration * State(index, layers_[index].state).length;
        }
        Enter(index, state, start, seconds);
    }
    requests_.clear();
}

// A layer holds one fading-out state at most. Interrupting a fade from A to B with C makes B the
// source at its present time and drops A.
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

// ---- parameters ----

int Animator::ParameterIndex(int id) const { return controller_ ? controller_->FindParameter(id) : -1; }

bool Animator::HasParameter(int id) const { return ParameterIndex(id) >= 0; }

void Animator::SetFloat(int id, float value) {
    const int index = ParameterIndex(id);
    if (index >= 0) parameters_[static_cast<size_t>(index)].floatValue = value;
}

// SmoothDamp updates the stored velocity through the reference. A plain SetFloat leaves it alone,
// so the next damped call starts with the velocity of the last damped one.
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    const int index = ParameterIndex(id);
    if (index < 0) return;
    Parameter& parameter = parameters_[static_cast<size_t>(index)];
    parameter.floatValue =
        Mathf::SmoothDamp(parameter.floatValue, value, parameter.velocity, dampTime, Mathf::Infinity, deltaTime);
}

// An unknown id reads as 0, the same as a real 0; HasParameter tells them apart.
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

// Triggers share the bool slot, so GetBool shows whether one is pending.
void Animator::SetTrigger(int id) { SetBool(id, true); }
void Animator::ResetTrigger(int id) { SetBool(id, false); }

// ---- layers and state info ----

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

// The view points into the controller's own string, so it must not outlive that controller.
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

// Time is kept as a double, so states that loop for long keep their precision, and is narrowed to
// float only for the report.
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

// The fading-out clip comes first, and the weights add up to 1: a fade of 0.25 reports 0.75 and
// 0.25. The layer's own weight is not multiplied in.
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
