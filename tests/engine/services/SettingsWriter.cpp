// Writes settings for ever, one completed round per line on standard output, for the test that
// kills it mid-write.  usage: settings_writer DIRECTORY FIRST_ROUND
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/services/KeyValueStore.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    eng::KeyValueStore store(argv[1]);
    for (int round = std::stoi(argv[2]);; ++round) {
        store.SetInt("slot" + std::to_string(round % 64), round);
        store.SetFloat("half", round * 0.5f);
        store.SetString("text", std::to_string(round));
        store.SetInt("round", round);
        const std::string done = std::to_string(round) + "\n";
        if (::write(STDOUT_FILENO, done.data(), done.size()) < 0) return 1;
    }
}
