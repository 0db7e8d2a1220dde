#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Files that must survive a crash whole: each write goes to a temporary file beside the target
// (named after it and the writer's process id), reaches the disk, and replaces the target by a
// rename, so a reader finds the old contents or the new ones, never half of either.

// Writes `text` to `file` that way, making its directory if missing; 0, or the errno of the
// step that failed (the temporary is removed then).
int ReplaceFileDurably(const std::filesystem::path& file, std::string_view text);

// Removes the temporaries that writers of `file` killed mid-save left behind; a temporary
// whose writer still runs stays.
void RemoveAbandonedTemporaries(const std::filesystem::path& file);

// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text);

}  // namespace eng
