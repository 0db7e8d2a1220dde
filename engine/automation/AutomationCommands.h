#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ParseNumber.h"

namespace eng {

// Sources that fill or print answers include <nlohmann/json.hpp>.
using AutomationJson = nlohmann::ordered_json;

// Arguments of one script command, already checked against the command's signature.
struct AutomationArgs {
    const std::vector<std::string>& values;

    size_t size() const { return values.size(); }
    const std::string& operator[](size_t i) const { return values[i]; }
    // Read as the signature check reads them; std::stof would throw on a tiny number it accepted.
    int Int(size_t i) const { return Number<int>(i); }
    float Float(size_t i) const { return Number<float>(i); }
    // Arguments from i on, joined by single spaces (empty when there are none).
    std::string Rest(size_t i) const {
        std::string text;
        for (size_t a = i; a < values.size(); ++a) text += (a > i ? " " : "") + values[a];
        return text;
    }

private:
    template <class T>
    T Number(size_t i) const {
        T value{};
        ParseNumber(values[i], value);
        return value;
    }
};

// The commands a script (or a test, in process) can run, by name. The engine registers input,
// scene, object, UI and prefs commands; the game adds its own (such as "spawn").
//
// A signature lists the arguments, one letter each: i integer, f number, k key name, s word;
// letters after '|' are optional; a final '*' takes the rest of the line as one text.
// Example: "ss|ff" is NAME PHASE [X Y].
class AutomationCommands {
public:
    // Returns an error message, or an empty string when the command worked.
    using Handler = std::function<std::string(const AutomationArgs& args)>;
    // Fills `out` after its "query" member; returns an error message or an empty string.
    using QueryHandler = std::function<std::string(const AutomationArgs& args, AutomationJson& out)>;
    using Output = std::function<void(const std::string& line)>;

    static void Register(std::string name, std::string signature, Handler handler);
    // Any arguments; the handler checks them itself.
    static void Register(std::string name, Handler handler) { Register(std::move(name), "|*", std::move(handler)); }
    static void RegisterQuery(std::string name, std::string signature, QueryHandler handler);
    static bool Has(std::string_view name);
    static bool HasQuery(std::string_view name);

    // An empty string when `args` fit the command's signature, else what is wrong.
    static std::string Check(std::string_view name, const std::vector<std::string>& args);
    static std::string Run(std::string_view name, const std::vector<std::string>& args);

    // Runs a query into `out` ({"query": name, ...}).
    static std::string Query(std::string_view name, const std::vector<std::string>& args, AutomationJson& out);
    // Query results are printed here, one line each; standard output by default.
    static void SetOutput(Output output);
    static void Print(const AutomationJson& line);
};

}  // namespace eng
