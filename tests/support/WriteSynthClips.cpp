// Writes every synthesized clip to the directory given, once per build, for the test suites to
// read instead of synthesizing them again.  usage: write_synth_clips DIRECTORY
#include <cstdio>
#include <cstdlib>

#include "engine/audio/Synth.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (eng::Synth::WriteAll(argv[1])) return 0;
    std::fprintf(stderr, "write_synth_clips: could not write the clips to %s\n", argv[1]);
    return 1;
}
