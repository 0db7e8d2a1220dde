#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A data asset that cannot be loaded. what() is the one line start-up prints:
// "content/data/config.json: /enemies/2/speed: expected a number, found "fast"".
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string path, std::string problem)
        : std::runtime_error(file + ": " + (path.empty() ? problem : path + ": " + problem)),
          file_(std::move(file)), path_(std::move(path)), problem_(std::move(problem)) {}

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }  // a JSON pointer; empty when it is the file as a whole
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string path_;
    std::string problem_;
};

}  // namespace eng
