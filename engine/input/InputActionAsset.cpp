/*
 * Loads input actions and their bindings from a JSON layout and updates them each time it is asked
 * to. The text is first read into a list of ParsedAction, then checked against the actions that
 * already exist, and only then applied. An error reported by any of these stages leaves the asset
 * as it was. Actions are matched by name, so loading another layout rebinds existing ones and adds
 * the rest.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

// Holds one action's layout until the whole text has been accepted.
struct ParsedAction {
    std::string name;
    InputActionType type;
    std::vector<InputBinding> bindings;
};

// Each check reports "SOURCE: PATH: what" so a broken layout names its exact spot.
class LayoutReader {
public:
    // Only a view is kept, so the source text must outlive the reader.
    explicit LayoutReader(std::string_view source) : source_(source) {}

    bool Read(const json& root, std::vector<ParsedAction>& out) {
        // The order of the tests matters: indexing a const json object with a missing key is
        // undefined, so contains comes first.
        if (!root.is_object() || !root.contains("actions") || !root["actions"].is_array())
            return Fail("/actions", "expected an array of actions");
        const json& actions = root["actions"];
        for (size_t i = 0; i < actions.size(); ++i) {
            const std::string at = "/actions/" + std::to_string(i);
            const json& a = actions[i];
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string())
                return Fail(at + "/name", "expected the action's name as a string");
            ParsedAction action{a["name"].get<std::string>(), InputActionType::Button, {}};
            // Loading clears an action's bindings before adding the new ones, so a second entry of
            // the same name would wipe out the first one's.
            for (const ParsedAction& earlier : out)
                if (earlier.name == action.name) return Fail(at + "/name", "'" + action.name + "' names an earlier action");
            // Kept as JSON: reading a type that is no string as one would throw.
            const json type = a.value("type", json("Button"));
            if (type == "Vector2") action.type = InputActionType::Vector2;
            else if (type != "Button") return Fail(at + "/type", "expected \"Button\" or \"Vector2\", found " + type.dump());
            // Bindings are optional. An action without them is accepted and ends up with none,
            // even if it had some before the load.
            if (a.contains("bindings")) {
                if (!a["bindings"].is_array()) return Fail(at + "/bindings", "expected an array");
                for (size_t b = 0; b < a["bindings"].size(); ++b)
                    if (!ReadBinding(a["bindings"][b], at + "/bindings/" + std::to_string(b), action.bindings))
                        return false;
            }
            out.push_back(std::move(action));
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // A binding is either a plain path string or an object that names four paths, one per
    // direction.
    bool ReadBinding(const json& b, const std::string& at, std::vector<InputBinding>& out) {
        if (b.is_string()) {
            InputBinding binding;
            if (!ParsePath(b.get<std::string>(), at, binding)) return false;
            out.push_back(std::move(binding));
            return true;
        }
        if (!b.is_object() || b.value("composite", std::string()) != "2DVector")
            return Fail(at, "expected a path string or a {\"composite\": \"2DVector\", ...} object");
        InputBinding parts[4];
        // The same order as Composite's parameters. The name also ends the error's location, as in
        // "/actions/0/bindings/1/left".
        const char* names[4] = {"up", "down", "left", "right"};
        for (int p = 0; p < 4; ++p) {
            if (!b.contains(names[p]) || !b[names[p]].is_string())
                return Fail(at + "/" + names[p], "expected a path string");
            if (!ParsePath(b[names[p]].get<std::string>(), at + "/" + names[p], parts[p])) return false;
        }
        out.push_back(InputBinding::Composite(parts[0], parts[1], parts[2], parts[3]));
        return true;
    }

    bool ParsePath(const std::string& path, const std::string& at, InputBinding& binding) {
        std::string message;
        binding = InputBinding::Parse(path, message);
        // Fail returns false, so a bad path records its message and stops the read in one
        // expression.
        return message.empty() || Fail(at, message);
    }

    bool Fail(const std::string& at, const std::string& what) {
        error_ = std::string(source_) + ": " + at + ": " + what;
        return false;
    }

    std::string_view source_;
    std::string error_;
};

}  // namespace

// Actions are held by pointer, so the returned reference stays valid when the vector grows. Names
// are not checked for duplicates here, and Find returns the first match.
InputAction& InputActionAsset::Add(std::string name, InputActionType type) {
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type));
    return *actions_.back();
}

InputAction* InputActionAsset::Find(std::string_view name) const {
    for (auto& action : actions_)
        if (action->name() == name) return action.get();
    return nullptr;
}

bool InputActionAsset::LoadFromFile(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open the input layout";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The path doubles as the source name that begins each error message.
    return LoadFromJson(text.str(), error, path);
}

bool InputActionAsset::LoadFromJson(std::string_view text, std::string& error, std::string_view source) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a number past a double is out_of_range, not parse_error
        error = std::string(source) + ": " + e.what();
        return false;
    }
    LayoutReader reader(source);
    std::vector<ParsedAction> parsed;
    if (!reader.Read(root, parsed)) {
        error = reader.error();
        return false;
    }
    // Types are compared for the whole layout before anything changes. A clash on the third action
    // would otherwise leave the first two already rebound.
    for (ParsedAction& p : parsed) {
        InputAction* action = Find(p.name);
        if (action && action->type() != p.type) {
            error = std::string(source) + ": action '" + p.name + "' already exists with another type";
            return false;
        }
    }
    for (ParsedAction& p : parsed) {
        InputAction* action = Find(p.name);
        // An existing action is reused, not replaced, so its callbacks, its enabled state and
        // pointers to it survive a reload. Actions the layout doesn't mention keep their bindings.
        if (!action) action = &Add(p.name, p.type);
        action->ClearBindings();
        for (InputBinding& b : p.bindings) action->AddBinding(std::move(b));
    }
    error.clear();
    return true;
}

void InputActionAsset::Update(const InputState& state) {
    // Actions update in the order they were added, so their callbacks run in that order too.
    for (auto& action : actions_) action->Update(state);
}

}  // namespace eng
