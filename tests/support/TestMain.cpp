// Every test executable starts here, so it runs headless-safe whether started by ctest or by hand:
// SDL's offscreen video, OpenAL Soft's null device, the source tree for content files and the
// clips the build synthesized ahead.
// Values already in the environment win, so a developer can point a run elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("KEL_SOURCE_DIR", KEL_SOURCE_DIR, 0);
    setenv("KEL_SYNTH_CLIPS", KEL_SYNTH_CLIPS, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
