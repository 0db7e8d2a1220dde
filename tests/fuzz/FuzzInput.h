#pragma once
// Shared by every fuzz target: the same file builds under libFuzzer and under the replay main.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Millions of rejected inputs would each print a line; the targets judge by behaviour, not by log.
inline void SilenceLog() {
    eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
}

// A private directory for loaders that only read files: in memory when /dev/shm is there, since
// every input is written once.
inline const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path own = base / ("kel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(own);
        return own;
    }();
    return directory;
}

inline std::filesystem::path WriteScratch(std::string_view name, std::string_view text) {
    const std::filesystem::path path = ScratchDirectory() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

// Feeds `text` as a file to a loader of the form load(path, record, error). A failed load must say
// why and leave the record as it was (as far as `same` compares); returns whether it loaded.
template <class Record, class Same>
bool LoadFile(std::string_view name, std::string_view text, bool (*load)(const std::filesystem::path&, Record&, std::string&),
              Record& record, Same same) {
    const Record before = record;
    std::string error;
    if (load(WriteScratch(name, text), record, error)) return true;
    if (error.empty() || !same(before, record)) std::abort();
    return false;
}

}  // namespace fuzz
