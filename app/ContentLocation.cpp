/*
 * Settles on one content directory, or on a one-line error that says why there is none. An
 * explicit request is final, and only without one are the places derived from the executable's
 * path tried in turn. The chosen directory is opened once before it is returned, so exactly one of
 * the result's two fields is filled.
 */
#include "app/ContentLocation.h"

namespace fs = std::filesystem;

namespace {

// Opening the directory is the one check that also catches missing read or search rights.
std::string Unreadable(const fs::path& directory) {
    // With an error code the iterator reports failure here instead of throwing.
    std::error_code ec;
    fs::directory_iterator listing(directory, ec);
    return ec ? "content directory '" + directory.string() + "' cannot be read: " + ec.message() : "";
}

ContentLocation Checked(const fs::path& directory) {
    std::string error = Unreadable(directory);
    return error.empty() ? ContentLocation{directory, {}} : ContentLocation{{}, std::move(error)};
}

}  // namespace

ContentLocation LocateContent(const fs::path& requested, const fs::path& executable) {
    if (!requested.empty()) return Checked(requested);
    const fs::path bin = executable.parent_path();
    const fs::path beside = bin / "data";
    // Drops the ".." by text alone: from /opt/kel/bin the path starts at /opt/kel.
    const fs::path installed = (bin / ".." / KEL_INSTALLED_CONTENT_DIR).lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        std::error_code ec;
        // The first candidate that exists decides, so an unreadable one is reported, not skipped.
        if (fs::exists(candidate, ec)) return Checked(candidate);
    }
    return {{}, "no content directory at '" + beside.string() + "' or '" + installed.string() +
                    "'; pass --content-dir DIR"};
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return fs::absolute(argv0, ec);
}
