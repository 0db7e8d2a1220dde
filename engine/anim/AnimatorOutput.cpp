// What the animator writes each step: curve values into parameters and poses onto the rig.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {

// Where a state's tracks and curves are sampled: looping states wrap, the others hold their ends.
float TrackTime(const AnimatorState& state, double time) {
    // Time 2.25 samples a looping state at 0.25 and any other state at 1.
    return static_cast<float>(state.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
}

// The ends are taken as they are: most blends are a full layer or a finished fade, and spare the
// slerp's trigonometry.
template <class PoseT>
PoseT Blend(const PoseT& a, const PoseT& b, float t) {
    if (t >= 1.0f) return b;
    if (t <= 0.0f) return a;
    return {Vector3::LerpUnclamped(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Vector3::LerpUnclamped(a.scale, b.scale, t)};
}

// A channel without keys keeps what came in with pose, so the caller decides what a partly keyed
// track falls back to.
template <class PoseT>
PoseT Keyed(const PoseTrack& track, float time, PoseT pose) {
    if (!track.positionKeys.empty()) pose.position = PoseTrack::Sample(track.positionKeys, time);
    if (!track.rotationKeys.empty()) pose.rotation = PoseTrack::Sample(track.rotationKeys, time);
    if (!track.scaleKeys.empty()) pose.scale = PoseTrack::Sample(track.scaleKeys, time);
    return pose;
}

}  // namespace

// Rebuilds every curve-driven parameter from its default and blends the layers over it in order,
// so a value set by hand on such a parameter lasts only until the next write. Which parameters are
// driven was worked out by Rebind from the curves of all states, playing or not; the others are
// left alone.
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
        // The first layer counts in full, whatever weight is stored for it.
        const float weight = i == 0 ? 1.0f : layer.weight;
        if (weight <= 0.0f) continue;
        const AnimatorState& state = State(i, layer.state);
        const AnimatorState* fading = layer.fromState >= 0 ? &State(i, layer.fromState) : nullptr;
        const float fade = FadeWeight(layer);
        // Pulls the value left by the layers beneath toward this layer's value: 2 beneath, 6 here
        // and a weight of 0.5 give 4.
        auto blend = [&](int parameter, float value) {
            float& target = parameters_[static_cast<size_t>(parameter)].floatValue;
            target = Mathf::LerpUnclamped(target, value, weight);
        };
        for (const ParameterCurve& curve : state.curves) {
            const float value = curve.curve.Evaluate(TrackTime(state, layer.time));
            // In a cross-fade the blend starts from the outgoing state's curve for the same
            // parameter, or from the parameter's default if that state has none.
            const ParameterCurve* other = fading ? curveOf(*fading, curve.parameter) : nullptr;
            const float below = other ? other->curve.Evaluate(TrackTime(*fading, layer.fromTime))
                                      : controller_->parameters[static_cast<size_t>(curve.parameter)].defaultFloat;
            blend(curve.parameter, Mathf::LerpUnclamped(below, value, fade));
        }
        if (!fading) continue;
        for (const ParameterCurve& curve : fading->curves) {
            // Curves that both states have were blended in the loop above; taking them again would
            // drag them toward the default.
            if (curveOf(state, curve.parameter)) continue;
            const float value = curve.curve.Evaluate(TrackTime(*fading, layer.fromTime));
            const float neutral = controller_->parameters[static_cast<size_t>(curve.parameter)].defaultFloat;
            // With the fade at 0.25, an outgoing value of 8 and a default of 0 give 6, before the
            // layer's weight applies.
            blend(curve.parameter, Mathf::LerpUnclamped(value, neutral, fade));
        }
    }
}

// Every enable binds afresh (the hierarchy may have changed meanwhile), into buffers kept from the
// last bind: a pooled character coming back allocates nothing.
void Animator::Rebind() {
    bound_ = true;
    // The old bindings must outlast the rebuild, since their rest poses are looked up below.
    previousBindings_.swap(bindings_);
    bindings_.clear();
    trackBinding_.clear();
    stateTracks_.clear();
    layerStates_.clear();
    boundPaths_.clear();
    curveDriven_.assign(parameters_.size(), 0);
    for (const AnimatorLayer& layer : controller_->layers) {
        layerStates_.push_back(stateTracks_.size());
        for (const AnimatorState& state : layer.states) {
            // Every track pushes exactly one entry, -1 if its child is missing, so track t of a
            // state sits at this start plus t. States with 2, 3 and 1 tracks start at 0, 2 and 5;
            // a skipped entry would shift all that follow.
            stateTracks_.push_back(trackBinding_.size());
            for (const ParameterCurve& curve : state.curves) curveDriven_[static_cast<size_t>(curve.parameter)] = 1;
            for (const PoseTrack& track : state.tracks) {
                // States and layers that move the same path share one binding. boundPaths_ and
                // bindings_ grow together, so a position in one is valid in the other.
                auto known = std::find_if(boundPaths_.begin(), boundPaths_.end(),
                                          [&](const std::string* path) { return *path == track.path; });
                if (known != boundPaths_.end()) {
                    trackBinding_.push_back(static_cast<int>(known - boundPaths_.begin()));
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
                for (const Binding& old : previousBindings_)
                    if (old.transform.get() == target) rest = old.rest;
                trackBinding_.push_back(static_cast<int>(bindings_.size()));
                bindings_.push_back({Ref<Transform>(target), rest});
                boundPaths_.push_back(&track.path);
            }
        }
    }
    warnedUnbound_ = true;
    layerMask_.resize(controller_->layers.size());
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        std::vector<char>& mask = layerMask_[l];
        mask.assign(bindings_.size(), 0);
        for (size_t b = 0; b < bindings_.size(); ++b) {
            const std::string& path = *boundPaths_[b];
            // The slash test makes a mask cover whole path steps: "Body/Arm" takes in
            // "Body/Arm/Hand" but not "Body/Arm L".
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
    animated_.assign(bindings_.size(), 0);
    posed_.assign(bindings_.size(), 1);  // written once at least, so every binding starts at rest
    previousBindings_.clear();
    // The next bind swaps this buffer in as bindings_, so its room is made now.
    previousBindings_.reserve(bindings_.size());
}

// Samples one layer's state (and the one fading out) into layerPose_, marking touched bindings.
void Animator::BlendLayerPose(size_t layerIndex) {
    // layerPose_ must come in holding the pose beneath this layer: channels without keys and
    // bindings that only one of two fading states moves fall back on it.
    const Layer& layer = layers_[layerIndex];
    const std::vector<char>& mask = layerMask_[layerIndex];
    const size_t stateBase = layerStates_[layerIndex];
    const float fade = FadeWeight(layer);
    // Two fresh stamps tell bindings moved by the outgoing state from those moved by the current
    // one, without clearing touched_ for each layer.
    const uint32_t fromStamp = ++stamp_;
    if (layer.fromState >= 0) {
        const AnimatorState& fading = State(layerIndex, layer.fromState);
        const size_t first = stateTracks_[stateBase + static_cast<size_t>(layer.fromState)];
        const float time = TrackTime(fading, layer.fromTime);
        for (size_t t = 0; t < fading.tracks.size(); ++t) {
            const int binding = trackBinding_[first + t];
            if (binding < 0 || !mask[static_cast<size_t>(binding)]) continue;
            const size_t b = static_cast<size_t>(binding);
            // The outgoing pose goes to its own buffer, so layerPose_ still holds the pose beneath
            // when the current state is sampled.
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
        // If the outgoing state moved this binding too, the fade runs from its pose; otherwise it
        // runs from the pose beneath, so the part eases in.
        const Pose& from = touched_[b] == fromStamp ? fromPose_[b] : layerPose_[b];
        layerPose_[b] = Blend(from, Keyed(state.tracks[t], time, layerPose_[b]), fade);
        touched_[b] = stateStamp;
    }
    // Bindings only the fading state moves ease back to what lies below.
    for (size_t b = 0; b < bindings_.size(); ++b) {
        // Bindings the current state moved carry the newer stamp by now and are passed over.
        if (touched_[b] != fromStamp) continue;
        layerPose_[b] = Blend(fromPose_[b], layerPose_[b], fade);
        touched_[b] = stateStamp;
    }
}

// The outgoing state counts too: fading into a state without tracks must still ease the old pose
// away.
bool Animator::LayerMovesAnything(size_t layerIndex) const {
    const Layer& layer = layers_[layerIndex];
    return !State(layerIndex, layer.state).tracks.empty() ||
           (layer.fromState >= 0 && !State(layerIndex, layer.fromState).tracks.empty());
}

// Only the bindings some layer moves this step are blended and written, and those it moved last
// step once more, back to their rest pose: a runner moves three bones of seven, an idle one.
void Animator::WritePoses() {
    if (bindings_.empty()) return;
    for (size_t b = 0; b < bindings_.size(); ++b) {
        // Each step starts from rest and not from the transforms' present values, or additive
        // layers would pile up from frame to frame.
        pose_[b] = bindings_[b].rest;
        animated_[b] = 0;
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const float weight = i == 0 ? 1.0f : Mathf::Clamp01(layers_[i].weight);
        if (weight <= 0.0f || !LayerMovesAnything(i)) continue;
        const bool additive = controller_->layers[i].blending == AnimatorLayerBlending::Additive;
        // An additive layer is sampled over the rest pose, because only its offset from rest is
        // added below. An override layer is sampled over the result of the layers beneath, so what
        // it leaves unkeyed shows them through.
        for (size_t b = 0; b < bindings_.size(); ++b) layerPose_[b] = additive ? bindings_[b].rest : pose_[b];
        BlendLayerPose(i);
        // BlendLayerPose leaves its second stamp in stamp_, and every binding it moved carries
        // that value.
        const uint32_t stamp = stamp_;
        for (size_t b = 0; b < bindings_.size(); ++b) {
            if (touched_[b] != stamp) continue;
            animated_[b] = 1;
            if (!additive) {
                pose_[b] = Blend(pose_[b], layerPose_[b], weight);
                continue;
            }
            const Pose& rest = bindings_[b].rest;
            // Only the departure from rest is added: a rest of 1, a sample of 3 and a weight of
            // 0.5 move the position by 1.
            pose_[b].position += (layerPose_[b].position - rest.position) * weight;
            // The turn that leads from the rest rotation to the sampled one. Slerping it from
            // identity scales it by the weight, and multiplying on the right applies it in the
            // local axes of the pose so far.
            const Quaternion delta = Quaternion::Inverse(rest.rotation) * layerPose_[b].rotation;
            pose_[b].rotation = pose_[b].rotation * Quaternion::Slerp(Quaternion::identity, delta, weight);
            pose_[b].scale += (layerPose_[b].scale - rest.scale) * weight;
        }
    }
    for (size_t b = 0; b < bindings_.size(); ++b) {
        if (!animated_[b] && !posed_[b]) continue;  // at rest since the last write
        // A binding that has just stopped moving gets this one write at rest and is then skipped,
        // so other code can move that transform until a layer takes it up again.
        posed_[b] = animated_[b];
        Transform* target = bindings_[b].transform.get();
        if (!target) continue;
        target->SetLocalPositionAndRotation(pose_[b].position, pose_[b].rotation);
        target->SetLocalScale(pose_[b].scale);
    }
}

}  // namespace eng
