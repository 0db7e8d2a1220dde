// The settings file as the store finds it at start-up. Whatever it holds, loading never crashes;
// a file the store accepts comes back the same after a save and a reload, and one it refuses is
// moved aside so the next start finds no file.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/services/KeyValueStore.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Saves the store as it is: a key no input can hold is changed and then removed again.
void ForceSave(eng::KeyValueStore& store) {
    store.SetInt("\x01 fuzz", 1);
    store.DeleteKey("\x01 fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::SilenceLog(), true);
    (void)quiet;
    const fs::path directory = fuzz::ScratchDirectory() / "settings";
    fs::remove_all(directory);
    fs::create_directories(directory);
    const fs::path file = directory / eng::KeyValueStore::FILE_NAME;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    eng::KeyValueStore first(directory);
    if (!fs::exists(file)) return 0;  // refused and moved aside: the store starts empty, as it should

    ForceSave(first);
    const std::string saved = ReadFile(file);
    eng::KeyValueStore second(directory);
    if (!fs::exists(file)) std::abort();  // the store refused its own file
    ForceSave(second);
    if (ReadFile(file) != saved) std::abort();  // a value changed on the way through the file
    return 0;
}
