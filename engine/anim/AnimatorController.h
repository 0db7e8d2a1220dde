#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PoseTrack.h"
#include "engine/math/AnimationCurve.h"

namespace eng {

// Stable 32-bit FNV-1a of a parameter or state name: the same id in every run and build.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int id = 0;  // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;       // normalised; below 1 it is met once per loop
    float duration = 0.0f;       // cross-fade, normalised to the source state's length unless fixed
    bool fixedDuration = false;  // duration in seconds
    float offset = 0.0f;         // normalised start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

enum class AnimationEventArgument { None, Int, Float, String, Bool };

struct AnimationEventDefinition {
    float time = 0.0f;  // normalised
    std::string function;
    AnimationEventArgument argument = AnimationEventArgument::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    bool boolParameter = false;
};

// A float parameter written from the state's normalised time while the state plays.
struct ParameterCurve {
    int parameter = -1;
    AnimationCurve curve;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::string clip;  // what GetCurrentAnimatorClipInfo reports; the state name unless given
    float length = 1.0f;  // seconds at speed 1
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying speed, or -1
    bool loop = false;
    std::vector<PoseTrack> tracks;
    std::vector<ParameterCurve> curves;
    std::vector<AnimationEventDefinition> events;  // sorted by time
    std::vector<AnimatorTransition> transitions;   // checked in order
};

enum class AnimatorLayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always weighs 1
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    std::vector<std::string> mask;  // transform paths (and their children) it moves; empty = all
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(int nameHash) const;
};

// An authored animation state machine, shared by every animator that plays it. As JSON:
//   {"name": "Soldier",
//    "parameters": [{"name": "Speed", "type": "float|int|bool|trigger", "default": 0}],
//    "layers": [{"name": "Base", "weight": 1, "blending": "override|additive", "mask": ["Body/Arm L"],
//      "defaultState": "Idle",                      // else the first state
//      "states": [{"name": "Idle", "clip": "Idle", "length": 1, "speed": 1, "speedParameter": "Rate",
//        "loop": true,
//        "tracks": [{"path": "Body/Arm L", "position": [[t, x, y, z]], "rotation": [[t, pitch, yaw, roll]],
//                    "scale": [[t, x, y, z]]}],   // t normalised, rotations in Euler degrees
//        "curves": [{"parameter": "Alpha IK Hand Left", "keys": [[t, value], [t, value, in, out]]}],
//        "events": [{"time": 0.5, "function": "Step", "int|float|string|bool": 1}],
//        "transitions": [TRANSITION]}],
//      "anyState": [TRANSITION]}]}
//   TRANSITION: {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}],
//     "hasExitTime": false, "exitTime": 1, "duration": 0.25, "fixedDuration": false, "offset": 0,
//     "canTransitionToSelf": false}
//   Condition modes: if, ifNot (bool, trigger), greater, less (float, int), equals, notEqual (int).
// Unknown keys are errors, so a misspelt field never silently takes its default.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(int id) const;
    int FindLayer(std::string_view layerName) const;

    // Reads a controller from JSON; throws AnimatorControllerError with one line naming the
    // source, the JSON path, what was expected and what was found.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view sourceName);
    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    // Registry by name, for the asset database and tests. Registering a name again replaces it.
    static void Register(std::shared_ptr<AnimatorController> controller);
    static std::shared_ptr<AnimatorController> Find(std::string_view name);
    static void Unregister(std::string_view name);
};

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
