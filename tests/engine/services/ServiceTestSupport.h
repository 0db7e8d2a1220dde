#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"

namespace eng::test {

// Runs frames of `step` seconds until `seconds` of real time have passed.
inline void RunFor(Engine& engine, float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) engine.Frame(step);
}

// A fresh directory under the system's temporary one, removed with the object.
class TempDirectory {
public:
    TempDirectory() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("kel-services-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace eng::test
