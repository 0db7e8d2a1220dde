// Saves a sandbox into slot 1 for ever, its items and time of saving numbered by the round, one
// line on standard output after each completed save, for the test that kills it mid-write.
// usage: sandbox_save_writer DATA_DIRECTORY FIRST_ROUND
#include <unistd.h>

#include <string>

#include "game/sandbox/SandboxSlots.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const SandboxSlots slots(argv[1]);
    SandboxSave save;
    save.map = "Playground";
    for (int round = std::stoi(argv[2]);; ++round) {
        save.savedAt = round;
        // The file's length changes from round to round, so a half-written one would show.
        save.items.assign(1 + round % 40, SavedItem{"Zombie", {1.5f, 0, static_cast<float>(round)}, {}, Orvan::Kel::FPS::TeamName::Enemy, 1 + round % 90});
        if (slots.Write(save, 1) != 0) return 1;
        const std::string line = std::to_string(round) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
    }
}
