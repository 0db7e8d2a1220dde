#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/sandbox/SandboxSave.h"

// The saved sandboxes in the data directory: three slots per map, a file each in "sandboxes",
// named after the map (its letters and digits kept, every other byte written as _XX) and the
// slot, so no map title or slot can point the file anywhere else. Files are written durably:
// a crash mid-save leaves the slot's previous save whole.
class SandboxSlots {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr std::string_view FOLDER = "sandboxes";

    explicit SandboxSlots(std::filesystem::path dataDirectory);

    static bool IsSlot(int slot) { return slot >= 1 && slot <= SLOT_COUNT; }

    struct Slot {
        enum class State { Empty, Saved, Damaged, Foreign };
        std::string map;
        int slot = 0;
        State state = State::Empty;
        std::int64_t savedAt = 0;
        std::size_t items = 0;
        std::string detail;  // what is wrong with a refused file
    };

    // What the slot of `map` holds; the save itself in `save` when it reads and belongs to `map`.
    Slot Read(std::string_view map, int slot, SandboxSave* save = nullptr) const;
    // 0, or the errno of the write that failed (the slot then keeps what it had).
    int Write(const SandboxSave& save, int slot) const;
    // The saves in the folder of maps not among `maps`, by file name.
    std::vector<Slot> SavesOfOtherMaps(std::span<const std::string> maps) const;

    std::filesystem::path FileOf(std::string_view map, int slot) const;

private:
    std::filesystem::path folder_;
};
