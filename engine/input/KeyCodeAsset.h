#pragma once
// How a data asset reads a key. Include it where a record has a KeyCode field.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/services/AssetSchema.h"

namespace eng {

// Key names are the input module's ("leftshift", "c", "mouse0", or the enum's own spelling).
template <>
struct AssetValue<KeyCode> {
    static std::string Expected() { return "a key name"; }
    static void Read(KeyCode& out, const AssetJson& json, AssetReader& reader) {
        if (!json.is_string()) reader.Fail(Expected(), json);
        const std::string name = json.get<std::string>();
        out = KeyCodeFromName(name);
        if (out == KeyCode::None && name != "None" && name != "none") reader.Fail(Expected(), json);
    }
};

}  // namespace eng
