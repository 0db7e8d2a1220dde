/*
 * Replaces a file through a synced temporary and a rename, clears up temporaries of dead writers,
 * and reads files back. The temporary's name is the link between the first two: ReplaceFileDurably
 * puts its process id there, and RemoveAbandonedTemporaries parses it out again.
 */
#include "engine/services/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/ParseNumber.h"

namespace eng {
namespace {

bool WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    // write may take fewer bytes than offered, so the loop continues from where it stopped.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A zero return sets no errno, and the caller reports errno as the reason.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// A rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string TemporaryPrefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp-"; }

}  // namespace

int ReplaceFileDurably(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path directory = file.parent_path();
    const std::filesystem::path temporary = directory / (TemporaryPrefix(file) + std::to_string(::getpid()));

    std::error_code ec;
    // A failure here is not examined; it surfaces as the errno of the open below.
    std::filesystem::create_directories(directory, ec);
    int error = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The steps short-circuit, so errno still belongs to the one that failed. The fsync must
    // precede the rename, or the new name could reach the disk before its contents.
    if (fd < 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) error = errno;
    if (fd >= 0 && ::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) {
        SyncDirectory(directory);
        return 0;
    }
    ::unlink(temporary.c_str());
    return error;
}

// One temporary is left per kill. The name carries the writer's process id, so one whose
// process is gone goes.
void RemoveAbandonedTemporaries(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        int pid = 0;
        // For "config.json", "config.json.tmp-4312" yields 4312. Zero and negative ids are passed
        // over because kill would take them as process groups.
        if (name.rfind(prefix, 0) != 0 || !ParseNumber(std::string_view(name).substr(prefix.size()), pid) || pid <= 0)
            continue;
        // Signal 0 only probes. Any error but ESRCH, such as EPERM for another user's process,
        // keeps the file.
        if (::kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove(it->path(), ec);
        // The loop stops on ec, so a failed removal must not linger in it.
        ec.clear();
    }
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

}  // namespace eng
