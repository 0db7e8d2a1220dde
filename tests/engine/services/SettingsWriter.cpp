// Writes settings for ever, one line on standard output after each completed change ("ROUND STEP",
// steps 1 to 4 a round), for the test that kills it mid-write.  usage: settings_writer DIRECTORY FIRST_ROUND
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/services/KeyValueStore.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    eng::KeyValueStore store(argv[1]);
    for (int round = std::stoi(argv[2]);; ++round) {
        const auto done = [round](int step) {
            const std::string line = std::to_string(round) + " " + std::to_string(step) + "\n";
            return ::write(STDOUT_FILENO, line.data(), line.size()) >= 0;
        };
        store.SetInt("slot" + std::to_string(round % 64), round);
        if (!done(1)) return 1;
        store.SetFloat("half", round * 0.5f);
        if (!done(2)) return 1;
        store.SetString("text", std::to_string(round));
        if (!done(3)) return 1;
        store.SetInt("round", round);
        if (!done(4)) return 1;
    }
}
