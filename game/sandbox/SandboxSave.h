#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/characters/TeamName.h"

// One placed item as a save keeps it: its catalogue title and pose, and a character's side and
// hit points.
struct SavedItem {
    std::string title;
    eng::Vector3 position;
    eng::Quaternion rotation;
    std::optional<Orvan::Kel::FPS::TeamName> team;  // characters only
    int hp = 0;

    bool operator==(const SavedItem&) const = default;
};

// What a sandbox save file holds, written and read as JSON:
//   {"kind": "SandboxSave", "version": 1, "map": "Playground", "savedAt": 1799053380,
//    "items": [{"title": "Zombie", "position": [x, y, z], "rotation": [x, y, z, w], "team": "Enemy", "hp": 80}, ...]}
struct SandboxSave {
    static constexpr std::string_view KIND = "SandboxSave";
    static constexpr int VERSION = 1;
    // More than a scene can hold: a file asking for more is not one of ours.
    static constexpr std::size_t MAX_ITEMS = 1000;

    std::string map;           // the map's catalogue title
    std::int64_t savedAt = 0;  // seconds since 1970, UTC
    std::vector<SavedItem> items;

    std::string ToJson() const;

    enum class Problem { None, Damaged, Foreign };
    struct Reading {
        Problem problem = Problem::None;
        std::string detail;  // what is wrong, for the log
    };
    // Damaged: not whole JSON (a cut-off file); Foreign: JSON that is not a save of this version.
    // `out` is only written when the text reads.
    static Reading Parse(std::string_view text, SandboxSave& out);
};
