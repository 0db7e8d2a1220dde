/*
 * Turns a map title and a slot number into a file, and judges what that file holds. Titles are
 * encoded so that they can be decoded again, which lets the folder listing tell the map from the
 * file name alone. Read sorts what it finds into a state, and the listing goes through Read too,
 * so both judge a file alike. Only the folder path is kept; each call looks at the disk afresh.
 */
#include "game/sandbox/SandboxSlots.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/DurableFile.h"

namespace {

constexpr std::string_view EXTENSION = ".json";

// Written-out ranges do not depend on the locale, as isalnum does, so a title gets the same file
// name everywhere.
bool IsPlain(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "My Map" becomes "My_20Map". An underscore in the title is itself written as _5F, so a bare one
// can only start an escape.
std::string EncodeName(std::string_view name) {
    std::string encoded;
    for (const char c : name) {
        if (IsPlain(c)) {
            encoded += c;
            continue;
        }
        char escape[4];
        // Without the cast a byte above 7F could be negative and print as more than two digits.
        std::snprintf(escape, sizeof escape, "_%02X", static_cast<unsigned char>(c));
        encoded += escape;
    }
    return encoded;
}

// Lower-case digits give -1 like any other stray character, because EncodeName writes capitals.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False for a name EncodeName cannot have written.
bool DecodeName(std::string_view encoded, std::string& name) {
    name.clear();
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (IsPlain(encoded[i])) {
            name += encoded[i];
            continue;
        }
        // An escape needs two more characters: in "a_2" the underscore is at 1 and 1 + 2 reaches
        // the size 3, so it is refused before reading past the end.
        if (encoded[i] != '_' || i + 2 >= encoded.size()) return false;
        const int high = HexDigit(encoded[i + 1]), low = HexDigit(encoded[i + 2]);
        if (high < 0 || low < 0) return false;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return !name.empty();
}

}  // namespace

SandboxSlots::SandboxSlots(std::filesystem::path dataDirectory) : folder_(std::move(dataDirectory) / FOLDER) {}

std::filesystem::path SandboxSlots::FileOf(std::string_view map, int slot) const {
    // EncodeName never writes a dash, so the one before the slot is the only one:
    // "My_20Map-2.json".
    return folder_ / (EncodeName(map) + "-" + std::to_string(slot) + std::string(EXTENSION));
}

SandboxSlots::Slot SandboxSlots::Read(std::string_view map, int slot, SandboxSave* save) const {
    Slot read{std::string(map), slot};
    const std::filesystem::path file = FileOf(map, slot);
    eng::RemoveAbandonedTemporaries(file);
    std::error_code ec;
    // Only a clear "not there" counts as empty. If the question itself fails, `ec` is set and the
    // slot is reported as damaged, not as free.
    if (!std::filesystem::exists(file, ec) && !ec) return read;
    std::string text;
    if (ec || !std::filesystem::is_regular_file(file, ec) || !eng::ReadWholeFile(file, text)) {
        read.state = Slot::State::Damaged;
        read.detail = "cannot be read";
        return read;
    }
    SandboxSave parsed;
    const SandboxSave::Reading reading = SandboxSave::Parse(text, parsed);
    if (reading.problem != SandboxSave::Problem::None) {
        read.state = reading.problem == SandboxSave::Problem::Damaged ? Slot::State::Damaged : Slot::State::Foreign;
        read.detail = reading.detail;
        return read;
    }
    // A file can be copied or renamed, so the map named inside it has the last word.
    if (parsed.map != map) {
        read.state = Slot::State::Foreign;
        read.detail = "was saved on the map " + parsed.map;
        return read;
    }
    read.state = Slot::State::Saved;
    read.savedAt = parsed.savedAt;
    read.items = parsed.items.size();
    // Comes last, because the move may empty `parsed`, and the item count is taken from it above.
    if (save) *save = std::move(parsed);
    return read;
}

int SandboxSlots::Write(const SandboxSave& save, int slot) const {
    const std::filesystem::path file = FileOf(save.map, slot);
    eng::RemoveAbandonedTemporaries(file);
    return eng::ReplaceFileDurably(file, save.ToJson());
}

std::vector<SandboxSlots::Slot> SandboxSlots::SavesOfOtherMaps(std::span<const std::string> maps) const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A missing folder or a failed step sets `ec` and ends the walk, keeping the paths gathered so
    // far.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    // Directories are listed in no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<Slot> others;
    std::string map;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.filename().string();
        // The shortest name is one character, a dash and a digit: "a-1.json" has 8 characters, one
        // more than 5 + 2.
        if (name.size() <= EXTENSION.size() + 2 || !name.ends_with(EXTENSION)) continue;
        const std::string_view stem = std::string_view(name).substr(0, name.size() - EXTENSION.size());
        const size_t dash = stem.rfind('-');
        // The dash must be last but one, leaving a single character for the slot. Encoding the
        // decoded title again refuses second spellings: "_41-1" decodes to "A", which EncodeName
        // writes as plain "A".
        if (dash == std::string_view::npos || dash + 2 != stem.size() || !DecodeName(stem.substr(0, dash), map) ||
            EncodeName(map) != stem.substr(0, dash))
            continue;
        // Other characters fall outside the slots: '0' gives 0 and 'x' gives 72.
        const int slot = stem.back() - '0';
        if (!IsSlot(slot) || std::find(maps.begin(), maps.end(), map) != maps.end()) continue;
        // Damaged and foreign files are listed too, with their state saying so.
        others.push_back(Read(map, slot));
    }
    return others;
}
