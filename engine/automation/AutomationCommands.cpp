/*
 * Keeps the table of script commands and queries, checks arguments against their signatures and
 * runs the handlers. Run goes through Check first, so a handler sees only arguments that fit;
 * Query makes the same signature check before it fills the answer. Errors travel as strings, with
 * empty meaning success. All of it shares one registry, which adds the engine's own commands on
 * first use, and Print sends finished answers to the configured output.
 */
#include "engine/automation/AutomationCommands.h"

#include "engine/core/ParseNumber.h"
#include "engine/input/KeyCode.h"

#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace eng {

// Defined next to what they drive; added the first time the registry is used.
void RegisterInputCommands();
void RegisterSceneQueries();
void RegisterPrefsQuery();
void RegisterUICommands();
void RegisterMemoryQuery();
void RegisterHashCommands();

namespace {

struct Command {
    std::string signature;
    AutomationCommands::Handler handler;
};

struct Query {
    std::string signature;
    AutomationCommands::QueryHandler handler;
};

struct Registry {
    std::map<std::string, Command, std::less<>> commands;
    std::map<std::string, Query, std::less<>> queries;
    AutomationCommands::Output output;
    bool builtinsAdded = false;
};

// The flag is set before the Register functions run because they come back here through
// AutomationCommands::Register; set afterwards, the calls would recurse without end. Built-ins are
// in place before the first caller gets the registry, so a later registration under the same name
// replaces them.
Registry& registry() {
    static Registry r;
    if (!r.builtinsAdded) {
        r.builtinsAdded = true;
        RegisterInputCommands();
        RegisterSceneQueries();
        RegisterPrefsQuery();
        RegisterUICommands();
        RegisterMemoryQuery();
        RegisterHashCommands();
    }
    return r;
}

bool IsInteger(const std::string& text) {
    int value = 0;
    return ParseNumber(text, value);
}

bool IsNumber(const std::string& text) {
    float value = 0;
    return ParseNumber(text, value);
}

// KeyCode::None doubles as the answer for an unknown name, so a name that maps to None is refused
// too.
bool IsKeyName(const std::string& text) { return KeyCodeFromName(text) != KeyCode::None; }

// Checks the count first, then each argument by its letter. For "ss|ff" the bar is at 2, so two
// arguments are required and 5 - 1 = 4 are allowed; a single one gives "expected 2 to 4 arguments,
// found 1". Without a bar, find returns npos, substr keeps the whole signature and every letter is
// required.
std::string CheckSignature(std::string_view signature, const std::vector<std::string>& args) {
    const size_t bar = signature.find('|');
    const std::string_view required = signature.substr(0, bar);
    const bool rest = !signature.empty() && signature.back() == '*';
    const size_t maximum = signature.size() - (bar == std::string_view::npos ? 0 : 1);
    if (args.size() < required.size() || (!rest && args.size() > maximum)) {
        return "expected " + (required.size() == maximum ? std::to_string(maximum)
                                                         : std::to_string(required.size()) + " to " + std::to_string(maximum)) +
               " arguments, found " + std::to_string(args.size());
    }
    size_t argument = 0;
    for (char kind : signature) {
        if (kind == '|') continue;
        // Stops at the first optional argument left out, or at '*', whose text is free and has no
        // upper count.
        if (argument >= args.size() || kind == '*') break;
        // Advancing here makes the number in the messages below count from 1.
        const std::string& value = args[argument++];
        if (kind == 'i' && !IsInteger(value)) return "argument " + std::to_string(argument) + " '" + value + "' is not an integer";
        if (kind == 'f' && !IsNumber(value)) return "argument " + std::to_string(argument) + " '" + value + "' is not a number";
        if (kind == 'k' && !IsKeyName(value)) return "argument " + std::to_string(argument) + " '" + value + "' is not a key name";
    }
    return {};
}

}  // namespace

void AutomationCommands::Register(std::string name, std::string signature, Handler handler) {
    registry().commands[std::move(name)] = {std::move(signature), std::move(handler)};
}

void AutomationCommands::RegisterQuery(std::string name, std::string signature, QueryHandler handler) {
    registry().queries[std::move(name)] = {std::move(signature), std::move(handler)};
}

bool AutomationCommands::Has(std::string_view name) { return registry().commands.contains(name); }
bool AutomationCommands::HasQuery(std::string_view name) { return registry().queries.contains(name); }

std::string AutomationCommands::Check(std::string_view name, const std::vector<std::string>& args) {
    auto& r = registry();
    const auto command = r.commands.find(name);
    if (command == r.commands.end()) return "unknown command '" + std::string(name) + "'";
    if (std::string error = CheckSignature(command->second.signature, args); !error.empty()) return error;
    // A query carries a second signature of its own, so its name and remaining arguments are
    // checked too, before anything runs. args[0] exists because the command's signature "s|*" has
    // just demanded it.
    if (name == "query") {
        const auto query = r.queries.find(args[0]);
        if (query == r.queries.end()) return "unknown query '" + args[0] + "'";
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        return CheckSignature(query->second.signature, rest);
    }
    return {};
}

std::string AutomationCommands::Run(std::string_view name, const std::vector<std::string>& args) {
    if (std::string error = Check(name, args); !error.empty()) return error;
    // The find cannot miss, since Check has already found the same name.
    return registry().commands.find(name)->second.handler(AutomationArgs{args});
}

std::string AutomationCommands::Query(std::string_view name, const std::vector<std::string>& args, AutomationJson& out) {
    auto& r = registry();
    const auto query = r.queries.find(name);
    if (query == r.queries.end()) return "unknown query '" + std::string(name) + "'";
    if (std::string error = CheckSignature(query->second.signature, args); !error.empty()) return error;
    // Reached only once name and arguments are accepted, so those errors leave `out` untouched.
    // The ordered JSON type keeps "query" as the first member.
    out = AutomationJson::object();
    out["query"] = std::string(name);
    return query->second.handler(AutomationArgs{args}, out);
}

void AutomationCommands::SetOutput(Output output) { registry().output = std::move(output); }

void AutomationCommands::Print(const AutomationJson& line) {
    // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced where the
    // default handler would throw.
    const std::string text = line.dump(-1, ' ', false, AutomationJson::error_handler_t::replace);
    if (auto& output = registry().output) {
        output(text);
        return;
    }
    // Flushed per line so that a program reading the pipe gets each answer at once.
    std::cout << text << '\n' << std::flush;
}

}  // namespace eng
