/*
 * Turns a sandbox save into JSON text and back. Writing lays out the outer text by hand and leaves
 * each value to the JSON library, which gives one item a line. Reading parses without exceptions,
 * checks the header fields first and then the items in turn, filling a local save that is handed
 * over once all of it has passed. The first failed check ends the reading with a phrase that
 * completes a sentence about the file, such as "names no map".
 */
#include "game/sandbox/SandboxSave.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Orvan::Kel::FPS::TeamName;

// N is deduced from the array passed in, so a position needs exactly three numbers and a rotation
// four. On false, `out` may already hold the numbers before the bad one.
template <size_t N>
bool ReadNumbers(const Json& value, float (&out)[N]) {
    if (!value.is_array() || value.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        // Tested after the narrowing: 1e300 is finite as a JSON double but too large for a float.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Empty, or what is wrong with the item.
std::string ReadItem(const Json& json, SavedItem& item) {
    if (!json.is_object()) return "is not an object";
    const auto title = json.find("title");
    if (title == json.end() || !title->is_string() || title->get_ref<const std::string&>().empty()) return "has no title";
    item.title = title->get<std::string>();
    float position[3], rotation[4];
    if (!json.contains("position") || !ReadNumbers(json["position"], position)) return "has no position of three numbers";
    if (!json.contains("rotation") || !ReadNumbers(json["rotation"], rotation)) return "has no rotation of four numbers";
    item.position = {position[0], position[1], position[2]};
    const eng::Quaternion turn{rotation[0], rotation[1], rotation[2], rotation[3]};
    // The dot product is the squared length, so the limit refuses lengths under 0.001. {0, 0, 0,
    // 0.5} gives 0.25, passes and is then scaled to length one.
    if (eng::Quaternion::Dot(turn, turn) < 1e-6f) return "has a rotation of length zero";
    item.rotation = eng::Quaternion::Normalize(turn);
    const auto team = json.find("team");
    // Team and hit points come as a pair, as ToJson writes both or neither. Without the two,
    // `team` stays empty, which marks an item that is no character.
    if (team == json.end()) return json.contains("hp") ? "has hit points but no team" : "";
    const auto side = team->is_string() ? eng::EnumFromName<TeamName>(team->get<std::string>()) : std::nullopt;
    if (!side) return "has a team that is not " + eng::EnumNameList<TeamName>();
    item.team = side;
    const auto hp = json.find("hp");
    // The type is tested first because get throws on a string. The range is tested in long long,
    // so a number too big for int cannot wrap into an acceptable one.
    if (hp == json.end() || !hp->is_number_integer() || hp->get<long long>() < 1 || hp->get<long long>() > 1'000'000)
        return "has a team but no hit points above 0";
    item.hp = hp->get<int>();
    return {};
}

}  // namespace

// One item a line, the fields in a reader's order.
std::string SandboxSave::ToJson() const {
    using Ordered = nlohmann::ordered_json;
    // Titles come from the catalogue; a stray byte must not make saving throw.
    const auto dump = [](const Ordered& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); };
    // The strings pass through dump for their quotes and escapes, so a map title with a quotation
    // mark in it still gives valid JSON.
    std::string text = "{\"kind\": " + dump(KIND) + ", \"version\": " + std::to_string(VERSION) + ", \"map\": " + dump(map) +
                       ", \"savedAt\": " + std::to_string(savedAt) + ",\n \"items\": [";
    for (size_t i = 0; i < items.size(); ++i) {
        const SavedItem& item = items[i];
        Ordered entry = {{"title", item.title},
                         {"position", {item.position.x, item.position.y, item.position.z}},
                         {"rotation", {item.rotation.x, item.rotation.y, item.rotation.z, item.rotation.w}}};
        if (item.team) {
            entry["team"] = std::string(eng::EnumToName(*item.team));
            entry["hp"] = item.hp;
        }
        // The separator goes in front of each item, so no comma is left after the last one.
        text += (i == 0 ? "\n  " : ",\n  ") + dump(entry);
    }
    return text + (items.empty() ? "]}\n" : "\n ]}\n");
}

SandboxSave::Reading SandboxSave::Parse(std::string_view text, SandboxSave& out) {
    // The last argument turns exceptions off; broken text comes back as a discarded value instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return {Problem::Damaged, "is not whole JSON"};
    const auto foreign = [](std::string detail) { return Reading{Problem::Foreign, std::move(detail)}; };
    // value() throws on anything but an object, hence the order. Its null default makes a missing
    // key compare unequal, like a wrong one.
    if (!root.is_object() || root.value("kind", Json()) != KIND) return foreign("is not a sandbox save");
    if (root.value("version", Json()) != VERSION) return foreign("is a sandbox save of another version");
    const auto map = root.find("map");
    if (map == root.end() || !map->is_string() || map->get_ref<const std::string&>().empty()) return foreign("names no map");
    const auto savedAt = root.find("savedAt");
    if (savedAt == root.end() || !savedAt->is_number_integer()) return foreign("has no time it was saved");
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array()) return foreign("has no list of items");
    // Must come before the resize below, so that a huge list is refused before room is made for
    // it.
    if (items->size() > MAX_ITEMS) return foreign("holds more than " + std::to_string(MAX_ITEMS) + " items");

    SandboxSave read;
    read.map = map->get<std::string>();
    read.savedAt = savedAt->get<std::int64_t>();
    read.items.resize(items->size());
    // Items are counted from 0 in the message: "item 0 has no title" is about the first one.
    for (size_t i = 0; i < items->size(); ++i)
        if (std::string problem = ReadItem((*items)[i], read.items[i]); !problem.empty())
            return foreign("item " + std::to_string(i) + " " + problem);
    out = std::move(read);
    return {};
}
