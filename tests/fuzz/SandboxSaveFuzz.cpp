// A sandbox save file as a slot finds it. Whatever it holds, reading never crashes, and a file
// that reads comes back the same after it is written out and read again.
#include <cstdlib>

#include "game/sandbox/SandboxSave.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SandboxSave read;
    if (SandboxSave::Parse(fuzz::Text(data, size), read).problem != SandboxSave::Problem::None) return 0;
    SandboxSave again;
    if (SandboxSave::Parse(read.ToJson(), again).problem != SandboxSave::Problem::None) std::abort();  // refused its own file
    if (again.map != read.map || again.savedAt != read.savedAt || again.items != read.items) std::abort();
    return 0;
}
