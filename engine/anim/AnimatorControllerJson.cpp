// Reading animator controllers from JSON with one clear line per mistake.
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"

namespace eng {

namespace {

using nlohmann::json;

// Starts with the JSON type, such as "number 5", and keeps long values short: above 40 characters
// the text is cut to 37 plus three dots, so a whole layer cannot flood the error line.
std::string Describe(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

// Walks one document, keeping the source name for error lines.
class ControllerReader {
public:
    explicit ControllerReader(std::string_view source) : source_(source) {}

    // Mistakes found while walking the document end here, as in "rig.json: /layers/0/name:
    // expected a non-empty string, found number 5". The root's empty path is shown as "/". Being
    // noreturn, it lets callers go on as if the check had passed, and Required end without a
    // return.
    [[noreturn]] void Fail(const std::string& path, std::string_view expected, std::string_view found) const {
        throw AnimatorControllerError(source_ + ": " + (path.empty() ? "/" : path) + ": expected " +
                                      std::string(expected) + ", found " + std::string(found));
    }

    // Runs before an object's members are read, so the readers after it may assume an object with
    // known keys only. Keys that are absent are not its concern; Required and the fallbacks deal
    // with them.
    void Object(const json& value, const std::string& path, std::initializer_list<const char*> keys) const {
        if (!value.is_object()) Fail(path, "an object", Describe(value));
        for (auto it = value.begin(); it != value.end(); ++it) {
            // The key is a std::string, so this compares the characters and not the pointers.
            const bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (known) continue;
            std::string list;
            for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(path + "/" + it.key(), "one of the keys " + list, "unknown key \"" + it.key() + "\"");
        }
    }

    // Null means the key is absent. A key written with the JSON value null is present, so it
    // reaches the type checks and fails there instead of taking a fallback. The pointer leads into
    // the document and lives as long as it does.
    const json* Member(const json& object, const char* key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const json& Required(const json& object, const char* key, const std::string& path) const {
        if (const json* member = Member(object, key)) return *member;
        Fail(path + "/" + key, "a value", "nothing");
    }

    std::string String(const json& object, const char* key, const std::string& path) const {
        const json& value = Required(object, key, path);
        // The type is tested first because get_ref throws the library's own exception on a value
        // that is not a string.
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            Fail(path + "/" + key, "a non-empty string", Describe(value));
        return value.get<std::string>();
    }

    // The fallback stands in for an absent key only; a key given with an empty string or another
    // type is still an error.
    std::string String(const json& object, const char* key, const std::string& path, std::string fallback) const {
        return Member(object, key) ? String(object, key, path) : fallback;
    }

    // Whole numbers pass too, so 1 and 1.0 read alike, while true and "1" do not.
    float Number(const json& value, const std::string& path) const {
        if (!value.is_number()) Fail(path, "a number", Describe(value));
        return value.get<float>();
    }

    float Number(const json& object, const char* key, const std::string& path, float fallback) const {
        const json* value = Member(object, key);
        return value ? Number(*value, path + "/" + key) : fallback;
    }

    // The fallback must itself be above 0: the error quotes the member with at(), which needs the
    // key to be there. Written as a negated comparison, the test would turn down NaN as well.
    float Positive(const json& object, const char* key, const std::string& path, float fallback) const {
        const float value = Number(object, key, path, fallback);
        if (!(value > 0.0f)) Fail(path + "/" + key, "a number above 0", Describe(object.at(key)));
        return value;
    }

    bool Bool(const json& object, const char* key, const std::string& path, bool fallback) const {
        const json* value = Member(object, key);
        if (!value) return fallback;
        if (!value->is_boolean()) Fail(path + "/" + key, "true or false", Describe(*value));
        return value->get<bool>();
    }

    // An absent list reads as an empty one, so callers loop without a special case. The empty
    // array is static because a reference to it is returned.
    const json& Array(const json& object, const char* key, const std::string& path) const {
        static const json EMPTY = json::array();
        const json* value = Member(object, key);
        if (!value) return EMPTY;
        if (!value->is_array()) Fail(path + "/" + key, "an array", Describe(*value));
        return *value;
    }

    // [time, a, b, c, ...] with `count` numbers in all.
    void Numbers(const json& value, const std::string& path, size_t count, float* out, size_t optional = 0) const {
        // With count 4 and optional 2, arrays of 2 to 4 numbers pass. Entries of out beyond the
        // array's size are left untouched, so a caller that allows optional numbers has to fill
        // them beforehand.
        const bool sized = value.is_array() && value.size() <= count && value.size() >= count - optional;
        if (!sized) Fail(path, "an array of " + std::to_string(count) + " numbers", Describe(value));
        for (size_t i = 0; i < value.size(); ++i) out[i] = Number(value[i], path + "/" + std::to_string(i));
    }

    // Turns a parameter's name into its index in the controller, so the parameters must have been
    // read already. The type has to be one of those listed, which lets the running animator pick a
    // value slot without checking again.
    int Parameter(const AnimatorController& controller, const json& object, const char* key,
                  const std::string& path, std::initializer_list<AnimatorParameterType> types) const {
        const std::string name = String(object, key, path);
        const int index = controller.FindParameter(AnimatorHash(name));
        if (index < 0) Fail(path + "/" + key, "the name of a declared parameter", "\"" + name + "\"");
        const AnimatorParameterType type = controller.parameters[static_cast<size_t>(index)].type;
        if (std::find(types.begin(), types.end(), type) == types.end())
            Fail(path + "/" + key, "a parameter of another type", "\"" + name + "\" of type " + TypeName(type));
        return index;
    }

    static std::string TypeName(AnimatorParameterType type) {
        switch (type) {
            case AnimatorParameterType::Float: return "float";
            case AnimatorParameterType::Int: return "int";
            case AnimatorParameterType::Bool: return "bool";
            case AnimatorParameterType::Trigger: return "trigger";
        }
        // Reached only by a value outside the enum; it gives each path a return.
        return "?";
    }

    // Parameters keep their file order, and conditions, curves and speed parameters refer to them
    // by that position.
    void ReadParameters(AnimatorController& controller, const json& root) const {
        const json& list = Array(root, "parameters", "");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = "/parameters/" + std::to_string(i);
            Object(list[i], path, {"name", "type", "default"});
            AnimatorParameter parameter;
            parameter.name = String(list[i], "name", path);
            parameter.id = AnimatorHash(parameter.name);
            // Uniqueness is tested on the hash, since lookups go by id and would find only the
            // first of two. The test comes before the parameter is added, so it cannot find
            // itself.
            if (controller.FindParameter(parameter.id) >= 0)
                Fail(path + "/name", "a name not used before", "\"" + parameter.name + "\" again");
            const std::string type = String(list[i], "type", path);
            const json* value = Member(list[i], "default");
            if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
                parameter.defaultFloat = value ? Number(*value, path + "/default") : 0.0f;
            } else if (type == "int") {
                parameter.type = AnimatorParameterType::Int;
                // The library counts 2.0 as a float, so an int parameter's default must be written
                // without a decimal point.
                if (value && !value->is_number_integer()) Fail(path + "/default", "an integer", Describe(*value));
                parameter.defaultInt = value ? value->get<int>() : 0;
            } else if (type == "bool" || type == "trigger") {
                parameter.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
                // A trigger's default goes into the same bool field, so a controller can start
                // with one already set.
                parameter.defaultBool = Bool(list[i], "default", path, false);
            } else {
                // Indexing a const object needs the key to exist, and reading the type above has
                // made sure of that.
                Fail(path + "/type", "float, int, bool or trigger", Describe(list[i]["type"]));
            }
            controller.parameters.push_back(std::move(parameter));
        }
    }

    // Only the path is required. A channel left out yields no keys, and each channel may have keys
    // at times of its own.
    PoseTrack ReadTrack(const json& value, const std::string& path) const {
        Object(value, path, {"path", "position", "rotation", "scale"});
        PoseTrack track;
        track.path = String(value, "path", path);
        // Positions and scales share one layout, a time and three numbers, so one reader serves
        // both.
        auto vectors = [&](const char* key, std::vector<PoseTrack::VectorKey>& keys) {
            const json& list = Array(value, key, path);
            for (size_t i = 0; i < list.size(); ++i) {
                float n[4];
                Numbers(list[i], path + "/" + key + "/" + std::to_string(i), 4, n);
                keys.push_back({n[0], {n[1], n[2], n[3]}});
            }
        };
        vectors("position", track.positionKeys);
        vectors("scale", track.scaleKeys);
        const json& rotations = Array(value, "rotation", path);
        for (size_t i = 0; i < rotations.size(); ++i) {
            float n[4];
            Numbers(rotations[i], path + "/rotation/" + std::to_string(i), 4, n);
            // Euler degrees become a quaternion once, at load, so the track holds rotations ready
            // to use.
            track.rotationKeys.push_back({n[0], Quaternion::Euler(n[1], n[2], n[3])});
        }
        // Files may list keys in any order. The sort is stable, so keys with the same time stay in
        // the order they were written.
        auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        std::stable_sort(track.positionKeys.begin(), track.positionKeys.end(), byTime);
        std::stable_sort(track.rotationKeys.begin(), track.rotationKeys.end(), byTime);
        std::stable_sort(track.scaleKeys.begin(), track.scaleKeys.end(), byTime);
        return track;
    }

    // [time, value] keys become a piecewise linear curve; [time, value, in, out] keep their tangents.
    AnimationCurve ReadCurveKeys(const json& list, const std::string& path) const {
        std::vector<Keyframe> keys;
        std::vector<bool> explicitTangents;
        for (size_t i = 0; i < list.size(); ++i) {
            // Zeroed because a key of two numbers leaves the tangent entries unwritten.
            float n[4] = {0, 0, 0, 0};
            Numbers(list[i], path + "/" + std::to_string(i), 4, n, 2);
            keys.push_back({n[0], n[1], n[2], n[3]});
            explicitTangents.push_back(list[i].size() == 4);
        }
        // Positions are sorted instead of the keys, so each key can still be matched with its flag
        // in explicitTangents. Times 0.5, 0, 1 give the order 1, 0, 2.
        std::vector<size_t> order(keys.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
        std::vector<Keyframe> sorted;
        for (size_t i : order) sorted.push_back(keys[i]);
        // Slopes are taken between neighbours, which is why this runs after the sort. Keys (0, 0),
        // (0.5, 1), (1, 0) give the middle one an in tangent of 2 and an out tangent of -2. The
        // outer sides of the first and last key get 0.
        for (size_t k = 0; k < sorted.size(); ++k) {
            if (explicitTangents[order[k]]) continue;
            auto slope = [&](size_t a, size_t b) {
                const float span = sorted[b].time - sorted[a].time;
                // Two keys at the same time have no slope; 0 avoids dividing by zero.
                return span > 0.0f ? (sorted[b].value - sorted[a].value) / span : 0.0f;
            };
            sorted[k].inTangent = k > 0 ? slope(k - 1, k) : 0.0f;
            sorted[k].outTangent = k + 1 < sorted.size() ? slope(k, k + 1) : 0.0f;
        }
        return AnimationCurve(std::move(sorted));
    }

    AnimationEventDefinition ReadEvent(const json& value, const std::string& path) const {
        Object(value, path, {"time", "function", "int", "float", "string", "bool"});
        AnimationEventDefinition event;
        event.time = Number(Required(value, "time", path), path + "/time");
        event.function = String(value, "function", path);
        // Counts the argument kinds given. Each one found overwrites event.argument, so the total
        // is checked at the end; with none given the argument stays None.
        int arguments = 0;
        if (const json* v = Member(value, "int")) {
            if (!v->is_number_integer()) Fail(path + "/int", "an integer", Describe(*v));
            event.argument = AnimationEventArgument::Int;
            event.intParameter = v->get<int>();
            ++arguments;
        }
        if (const json* v = Member(value, "float")) {
            event.argument = AnimationEventArgument::Float;
            event.floatParameter = Number(*v, path + "/float");
            ++arguments;
        }
        if (const json* v = Member(value, "string")) {
            // Tested here and not through String, because an event may pass an empty string.
            if (!v->is_string()) Fail(path + "/string", "a string", Describe(*v));
            event.argument = AnimationEventArgument::String;
            event.stringParameter = v->get<std::string>();
            ++arguments;
        }
        if (Member(value, "bool")) {
            event.argument = AnimationEventArgument::Bool;
            event.boolParameter = Bool(value, "bool", path, false);
            ++arguments;
        }
        if (arguments > 1) Fail(path, "at most one of int, float, string, bool", std::to_string(arguments));
        return event;
    }

    // The mode is settled first because it decides which parameter types are allowed; left out, it
    // is "if", which wants a bool or a trigger.
    AnimatorCondition ReadCondition(const AnimatorController& controller, const json& value,
                                    const std::string& path) const {
        using T = AnimatorParameterType;
        Object(value, path, {"parameter", "mode", "threshold"});
        AnimatorCondition condition;
        const std::string mode = String(value, "mode", path, "if");
        if (mode == "if" || mode == "ifNot") {
            condition.mode = mode == "if" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
            condition.parameter = Parameter(controller, value, "parameter", path, {T::Bool, T::Trigger});
        } else if (mode == "greater" || mode == "less") {
            condition.mode = mode == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
            condition.parameter = Parameter(controller, value, "parameter", path, {T::Float, T::Int});
        } else if (mode == "equals" || mode == "notEqual") {
            condition.mode = mode == "equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
            // Equality is offered for ints only, so a float parameter is refused here at load.
            condition.parameter = Parameter(controller, value, "parameter", path, {T::Int});
        } else {
            // An absent mode would have been "if", so the key exists whenever this line is
            // reached.
            Fail(path + "/mode", "if, ifNot, greater, less, equals or notEqual", Describe(value["mode"]));
        }
        condition.threshold = Number(value, "threshold", path, 0.0f);
        return condition;
    }

    // Needs the layer's complete list of states, since the destination is stored as an index into
    // it. A transition therefore cannot lead to another layer.
    AnimatorTransition ReadTransition(const AnimatorController& controller, const AnimatorLayer& layer,
                                      const json& value, const std::string& path) const {
        Object(value, path, {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration",
                             "offset", "canTransitionToSelf"});
        AnimatorTransition transition;
        const std::string to = String(value, "to", path);
        transition.destination = layer.FindState(AnimatorHash(to));
        if (transition.destination < 0)
            Fail(path + "/to", "the name of a state in layer \"" + layer.name + "\"", "\"" + to + "\"");
        const json& conditions = Array(value, "conditions", path);
        for (size_t i = 0; i < conditions.size(); ++i)
            transition.conditions.push_back(
                ReadCondition(controller, conditions[i], path + "/conditions/" + std::to_string(i)));
        transition.hasExitTime = Bool(value, "hasExitTime", path, false);
        transition.exitTime = Number(value, "exitTime", path, 1.0f);
        // A negative duration counts as 0, which means no fade.
        transition.duration = std::max(0.0f, Number(value, "duration", path, 0.0f));
        transition.fixedDuration = Bool(value, "fixedDuration", path, false);
        transition.offset = Number(value, "offset", path, 0.0f);
        transition.canTransitionToSelf = Bool(value, "canTransitionToSelf", path, false);
        // Without either it would be taken on every step.
        if (transition.conditions.empty() && !transition.hasExitTime)
            Fail(path, "conditions or an exit time", "neither");
        return transition;
    }

    // Checks that "transitions" is an allowed key but leaves the list unread, because the states
    // it may name do not all exist yet; ReadLayer reads it in a second pass.
    void ReadState(const AnimatorController& controller, AnimatorState& state, const json& value,
                   const std::string& path) const {
        Object(value, path, {"name", "clip", "length", "speed", "speedParameter", "loop", "tracks", "curves",
                             "events", "transitions"});
        state.name = String(value, "name", path);
        state.nameHash = AnimatorHash(state.name);
        state.clip = String(value, "clip", path, state.name);
        // Must be above 0, as Animator divides by the length to turn seconds into normalised time.
        // Speed, in contrast, may be zero or negative.
        state.length = Positive(value, "length", path, 1.0f);
        state.speed = Number(value, "speed", path, 1.0f);
        // Without the key the index stays -1, which StateSpeed takes as a multiplier of 1.
        if (Member(value, "speedParameter"))
            state.speedParameter =
                Parameter(controller, value, "speedParameter", path, {AnimatorParameterType::Float});
        state.loop = Bool(value, "loop", path, false);
        const json& tracks = Array(value, "tracks", path);
        for (size_t i = 0; i < tracks.size(); ++i)
            state.tracks.push_back(ReadTrack(tracks[i], path + "/tracks/" + std::to_string(i)));
        const json& curves = Array(value, "curves", path);
        for (size_t i = 0; i < curves.size(); ++i) {
            const std::string curvePath = path + "/curves/" + std::to_string(i);
            Object(curves[i], curvePath, {"parameter", "keys"});
            ParameterCurve curve;
            curve.parameter = Parameter(controller, curves[i], "parameter", curvePath, {AnimatorParameterType::Float});
            // A curve without keys is accepted and becomes an empty curve.
            curve.curve = ReadCurveKeys(Array(curves[i], "keys", curvePath), curvePath + "/keys");
            state.curves.push_back(std::move(curve));
        }
        const json& events = Array(value, "events", path);
        for (size_t i = 0; i < events.size(); ++i)
            state.events.push_back(ReadEvent(events[i], path + "/events/" + std::to_string(i)));
        // Keeps the rule that a state's events are sorted by time; events at the same time stay in
        // file order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // Fills the layer in place at the end of the controller's list. The reference stays valid
    // because no other layer is added before this returns. On a mistake the exception discards the
    // whole controller, so a half-read layer is never handed out.
    void ReadLayer(AnimatorController& controller, const json& value, const std::string& path) const {
        Object(value, path, {"name", "weight", "blending", "mask", "defaultState", "states", "anyState"});
        AnimatorLayer& layer = controller.layers.emplace_back();
        layer.name = String(value, "name", path);
        // The layer is already in the list, so a size of 1 marks the first one. Its weight key is
        // allowed but not read, and the weight stays 1.
        layer.defaultWeight = controller.layers.size() == 1 ? 1.0f : Number(value, "weight", path, 1.0f);
        const std::string blending = String(value, "blending", path, "override");
        // The default "override" passes both tests, so the error can rely on the key being
        // present.
        if (blending == "additive") layer.blending = AnimatorLayerBlending::Additive;
        else if (blending != "override") Fail(path + "/blending", "override or additive", Describe(value["blending"]));
        const json& mask = Array(value, "mask", path);
        for (size_t i = 0; i < mask.size(); ++i) {
            if (!mask[i].is_string()) Fail(path + "/mask/" + std::to_string(i), "a transform path", Describe(mask[i]));
            layer.mask.push_back(mask[i].get<std::string>());
        }
        const json& states = Required(value, "states", path);
        if (!states.is_array() || states.empty()) Fail(path + "/states", "a non-empty array", Describe(states));
        // States first, so transitions can name any state of the layer.
        for (size_t i = 0; i < states.size(); ++i) {
            const std::string statePath = path + "/states/" + std::to_string(i);
            AnimatorState& state = layer.states.emplace_back();
            ReadState(controller, state, states[i], statePath);
            // FindState gives the first match, so a repeated name shows as a lower index: a third
            // state named like the first yields 0 instead of 2. Two names with the same hash are
            // caught as well.
            if (layer.FindState(state.nameHash) != static_cast<int>(i))
                Fail(statePath + "/name", "a state name not used before in the layer", "\"" + state.name + "\" again");
        }
        for (size_t i = 0; i < states.size(); ++i) {
            const std::string statePath = path + "/states/" + std::to_string(i);
            const json& transitions = Array(states[i], "transitions", statePath);
            for (size_t t = 0; t < transitions.size(); ++t)
                layer.states[i].transitions.push_back(ReadTransition(
                    controller, layer, transitions[t], statePath + "/transitions/" + std::to_string(t)));
        }
        // Read after the states too, for the same reason as their own transitions.
        const json& anyState = Array(value, "anyState", path);
        for (size_t t = 0; t < anyState.size(); ++t)
            layer.anyStateTransitions.push_back(
                ReadTransition(controller, layer, anyState[t], path + "/anyState/" + std::to_string(t)));
        // Without the key the default stays 0, the first state, which exists because an empty list
        // was refused above.
        if (Member(value, "defaultState")) {
            const std::string name = String(value, "defaultState", path);
            layer.defaultState = layer.FindState(AnimatorHash(name));
            if (layer.defaultState < 0) Fail(path + "/defaultState", "the name of a state of the layer", "\"" + name + "\"");
        }
    }

    // The parameters come before the layers because conditions, curves and speed parameters look
    // them up while the layers are read.
    std::shared_ptr<AnimatorController> Read(const json& root) const {
        Object(root, "", {"name", "parameters", "layers"});
        auto controller = std::make_shared<AnimatorController>();
        controller->name = String(root, "name", "");
        ReadParameters(*controller, root);
        const json& layers = Required(root, "layers", "");
        if (!layers.is_array() || layers.empty()) Fail("/layers", "a non-empty array", Describe(layers));
        for (size_t i = 0; i < layers.size(); ++i) {
            const std::string path = "/layers/" + std::to_string(i);
            ReadLayer(*controller, layers[i], path);
            // Layer names are compared as text, not by hash. The layer has been read in full by
            // now, so a mistake inside it is reported before a repeated name.
            if (controller->FindLayer(controller->layers.back().name) != static_cast<int>(i))
                Fail(path + "/name", "a layer name not used before", "\"" + controller->layers.back().name + "\" again");
        }
        return controller;
    }

private:
    std::string source_;
};

}  // namespace

// The library's parse exceptions are turned into AnimatorControllerError here, so malformed text
// and a wrong structure reach the caller as the same type, with the source name in front.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view sourceName) {
    ControllerReader reader(sourceName);
    // Must outlive the call to Read, which works with pointers and references into it.
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        reader.Fail("/", "valid JSON", "a syntax error at byte " + std::to_string(error.byte));
    } catch (const json::out_of_range&) {
        // The library throws out_of_range for a number such as 1e999, which is valid JSON text but
        // does not fit a double.
        reader.Fail("/", "valid JSON", "a number too large for a double");
    }
    return reader.Read(root);
}

// The path doubles as the source name in error lines. Binary mode keeps the bytes as stored, so
// the position in a syntax error matches the file.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AnimatorControllerError(path + ": /: expected a readable file, found none");
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as a syntax error.
    text << file.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace eng
