#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/sandbox/SandboxSave.h"
#include "game/sandbox/SandboxSlots.h"

class GameController;
class ObjectorPooling;

// Saving what the player placed on the map being played into one of the map's slots, and
// putting a slot's items back. Outcomes are sentences for the player; a refused file is left as
// it is, with what is wrong with it in the log.
class SandboxSaving {
public:
    struct Outcome {
        bool ok = false;
        std::string message;
    };

    // The catalogue title of the map being played; empty outside the catalogue's maps.
    static std::string CurrentMap();
    static std::vector<std::string> KnownMaps();
    // The slots beside the settings; none while the settings live in memory only.
    static std::optional<SandboxSlots> Slots();

    static Outcome Save(int slot);
    static Outcome Load(int slot);

    // Every placed item still in the world, category by category, oldest first.
    static std::vector<SavedItem> CapturePlaced(const ObjectorPooling& pool);
    // Everything placed goes back to its pool, props too, and `items` are placed as saved.
    // Returns how many could not be placed: titles the catalogue no longer has.
    static std::size_t RestorePlaced(GameController& game, ObjectorPooling& pool, std::span<const SavedItem> items);
};
