#include <fstream>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/ParseNumber.h"
#include "engine/services/KeyValueStore.h"

namespace eng {

// The store keeps no list of its keys in its interface, but every write lands in its file at
// once (atomically), so the file is exactly what is set. Its sections (one per value type) are
// flattened into one object, keys in order; an in-memory store has no file and reads as empty.
void RegisterPrefsQuery() {
    AutomationCommands::RegisterQuery("prefs", "", [](const AutomationArgs&, AutomationJson& out) {
        std::map<std::string, AutomationJson> sorted;
        const auto& path = PlayerPrefs::store().filePath();
        if (std::ifstream file{path}; !path.empty() && file) {
            std::stringstream text;
            text << file.rdbuf();
            const AutomationJson root = AutomationJson::parse(text.str(), nullptr, false);
            if (root.is_discarded() || !root.is_object()) return "settings file " + path.string() + " is not a JSON object";
            for (const auto& [section, members] : root.items())
                if (members.is_object())
                    for (const auto& [key, value] : members.items()) sorted[key] = value;
        }
        AutomationJson values = AutomationJson::object();
        for (auto& [key, value] : sorted) values[key] = std::move(value);
        out["values"] = std::move(values);
        return std::string();
    });
    // "set-pref KEY int|float|string VALUE": a setting changed as a settings screen would.
    AutomationCommands::Register("set-pref", "ss*", [](const AutomationArgs& a) {
        const std::string& key = a[0];
        const std::string& type = a[1];
        const std::string value = a.Rest(2);
        if (type == "string") {
            PlayerPrefs::SetString(key, value);
        } else if (int i = 0; type == "int" && ParseNumber(value, i)) {
            PlayerPrefs::SetInt(key, i);
        } else if (float f = 0; type == "float" && ParseNumber(value, f)) {
            PlayerPrefs::SetFloat(key, f);
        } else {
            return "expected int, float or string and a value of that type, found " + type + " '" + value + "'";
        }
        return std::string();
    });
}

}  // namespace eng
