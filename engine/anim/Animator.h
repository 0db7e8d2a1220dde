#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole loops count: 2.25 is a quarter into the third loop
    float length = 0.0f;          // seconds at speed 1
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const { return AnimatorHash(name) == shortNameHash; }
};

struct AnimatorClipInfo {
    std::string_view clipName;
    float weight = 0.0f;
};

// Plays an AnimatorController on its object: parameters, layers of states with transitions and
// cross-fades, events to AnimationEventReceivers on the same object, and pose tracks written to
// named child transforms. Advanced by AnimatorSystem after Update with the scaled frame time.
//
// Play and cross-fade requests take effect at the next advance, as do controller replacements'
// default states. Unknown states, layers and parameters are ignored.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller);
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Keeps parameter values and the weights of layers with the same name; every layer
    // restarts in its default state.
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float speed = 1.0f;

    // layer -1: the first layer holding the state. Playing the state that plays restarts it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // The duration is a fraction of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float secondsOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float secondsOffset = 0.0f);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // Critically damped approach toward value; the velocity is kept per parameter.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;  // also a trigger's pending state
    void SetInt(std::string_view name, int value) { SetInt(StringToHash(name), value); }
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const { return GetInt(StringToHash(name)); }
    int GetInt(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // During a cross-fade the current state is the one fading out and the next one fading in.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    void GetCurrentAnimatorClipInfo(int layer, std::vector<AnimatorClipInfo>& out) const;
    bool HasState(int layer, int stateHash) const;

    // One step of `deltaTime` game seconds (AnimatorSystem calls it every frame).
    void Advance(float deltaTime);
    // Resolves pose track paths again after the rig's hierarchy changed.
    void Rebind();

    // Advances every active animator in the order they were enabled.
    static void AdvanceAll(float deltaTime);

private:
    struct Parameter {
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        float velocity = 0.0f;
    };
    struct Request {
        int layer = -1;
        int stateHash = 0;
        float time = 0.0f;      // normalised start, or seconds when fixed
        float duration = 0.0f;  // 0: play at once
        bool fixed = false;
    };
    struct Layer {
        float weight = 1.0f;
        int state = 0;
        double time = 0;
        bool entered = true;  // the start time still counts for events and exit times
        int fromState = -1;   // fading out, or -1
        double fromTime = 0;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    struct Binding {
        Ref<Transform> transform;
        Pose rest;
    };

    const AnimatorState& State(size_t layer, int index) const;
    float StateSpeed(const AnimatorState& state) const;
    float FadeWeight(const Layer& layer) const;
    void Queue(Request request);
    void Unregister();
    void ApplyController(std::shared_ptr<AnimatorController> controller);
    void ResetToDefaults();
    void ApplyRequests();
    void Enter(size_t layerIndex, int state, double time, float fadeSeconds);
    bool ConditionsMet(const AnimatorTransition& transition) const;
    bool TryTransition(size_t layerIndex, double from, bool inclusive);
    void Take(size_t layerIndex, const AnimatorTransition& transition);
    bool FireEvents(size_t layerIndex, const AnimatorState& state, double from, double to, bool inclusive);
    void WriteCurves();
    void WritePoses();
    void BlendLayerPose(size_t layerIndex);
    bool LayerMovesAnything(size_t layerIndex) const;
    int ParameterIndex(int id) const;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorController> deferredController_;  // replaced from an event handler
    bool hasDeferredController_ = false;
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    std::vector<Request> requests_;
    std::vector<char> curveDriven_;  // per parameter
    std::vector<Binding> bindings_;
    std::vector<Binding> previousBindings_;          // the last bind's, while binding again
    std::vector<const std::string*> boundPaths_;     // per binding, into the controller's tracks
    std::vector<int> trackBinding_;    // per track of every state, in layer and state order; -1 unbound
    std::vector<size_t> stateTracks_;  // first trackBinding_ entry of each state, by global state index
    std::vector<size_t> layerStates_;  // first global state index of each layer
    std::vector<std::vector<char>> layerMask_;  // per layer, per binding
    std::vector<Pose> pose_, layerPose_, fromPose_;
    std::vector<uint32_t> touched_;
    std::vector<char> animated_;  // per binding: moved by some layer this step
    std::vector<char> posed_;     // per binding: written off its rest pose at the last write
    uint32_t stamp_ = 0;
    std::vector<AnimationEventReceiver*> receivers_;
    bool bound_ = false;
    bool warnedUnbound_ = false;  // a missing child is reported on the first bind only
    bool advancing_ = false;
    bool registered_ = false;
};

}  // namespace eng
