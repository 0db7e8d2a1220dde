/*
 * Keeps ints, floats and strings under one set of keys in memory and mirrors them to a JSON file.
 * The constructor loads the file, and the getters then read memory only. A change goes through
 * SaveOrDefer, which rewrites the whole file at once or, inside a batch, leaves that to the
 * EndBatch that closes the outermost one. A file that Load cannot accept in full is renamed out of
 * the way, if possible, and the store starts empty.
 */
#include "engine/services/KeyValueStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/DurableFile.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// One section per type keeps the file readable and the types exact across a restart.
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

// An empty HOME counts as unset; the password database comes next and the working directory last.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

// Takes the first unused number, so with .corrupt-1 and .corrupt-2 present the result ends in
// .corrupt-3. A rename onto an existing backup would overwrite it.
std::filesystem::path FreeBackupName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
    }
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path directory) : file_(std::move(directory) / FILE_NAME) {
    RemoveAbandonedTemporaries(file_);
    Load();
}

std::filesystem::path KeyValueStore::DefaultDirectory() {
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "kel-sandbox";
    return HomeDirectory() / ".local" / "share" / "kel-sandbox";
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    // get_if gives null for a value of another type, so nothing is converted: GetInt(key, 7) on a
    // key holding the float 2.5 returns 7.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity. nlohmann would write null, and the next Load would then reject
    // the entire file over that one value.
    if (!std::isfinite(value)) {
        Log::Warning("settings: refused to store ", value, " under \"", key, "\" (not a finite number)");
        return;
    }
    Put(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    SaveOrDefer();
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    SaveOrDefer();
}

void KeyValueStore::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    // An unchanged value costs no disk write. Variants compare their type too, so the int 1 and
    // the float 1 count as different.
    if (it != values_.end() && it->second == value) return;
    // The new value may have another type; the key then moves to that type's section at the next
    // save.
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
    SaveOrDefer();
}

void KeyValueStore::SaveOrDefer() {
    if (batchDepth_ > 0)
        savePending_ = true;
    else
        Save();
}

void KeyValueStore::EndBatch() {
    // With batchDepth_ at 2, the first call leaves 1 and returns; the second reaches 0 and saves
    // once, provided something changed in between.
    if (--batchDepth_ > 0 || !savePending_) return;
    savePending_ = false;
    Save();
}

void KeyValueStore::Load() {
    std::error_code ec;
    // No file is the normal first start and gives no warning. If the check itself fails, ec stays
    // set and parse reports the file as unreadable.
    if (!std::filesystem::exists(file_, ec) && !ec) return;

    // Parse into a scratch map so a file that fails half-way leaves nothing behind.
    decltype(values_) loaded;
    const auto parse = [&]() -> std::string {
        std::string text;
        if (ec || !std::filesystem::is_regular_file(file_, ec) || !ReadWholeFile(file_, text)) return "unreadable";
        // Without a callback and with exceptions off, bad text comes back as a discarded value
        // instead of a throw.
        const Json root = Json::parse(text, nullptr, false);
        if (root.is_discarded()) return "not valid JSON";
        if (!root.is_object()) return "not a JSON object";
        for (const auto& [section, members] : root.items()) {
            // Save writes these three sections and no others, so an unknown one would be lost at
            // the next save if it were let through.
            if (section != INTS && section != FLOATS && section != STRINGS) return "has an unknown section \"" + section + "\"";
            if (!members.is_object()) return "has a section \"" + section + "\" that is not an object";
            for (const auto& [key, value] : members.items()) {
                Value parsed;
                // The range is tested before the conversion, so 2147483648 is refused instead of
                // wrapping. The floats section also accepts a whole number such as 3, while ints
                // does not accept 3.0.
                if (section == INTS && value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                    value <= std::numeric_limits<int>::max())
                    parsed = value.get<int>();
                else if (section == FLOATS && value.is_number() &&
                         std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
                    parsed = value.get<float>();
                else if (section == STRINGS && value.is_string()) parsed = value.get<std::string>();
                else return "has a wrong value for \"" + key + "\" in \"" + section + "\"";
                // Catches a key that appears in two sections, for example "volume" in both ints
                // and floats; the map has room for one value per key.
                if (!loaded.emplace(key, std::move(parsed)).second) return "has \"" + key + "\" twice";
            }
        }
        return {};
    };

    const std::string problem = parse();
    if (problem.empty()) {
        values_ = std::move(loaded);
        return;
    }
    const std::filesystem::path backup = FreeBackupName(file_);
    // Without this the next Save would overwrite the rejected file, and whatever could still be
    // recovered from it by hand would be gone.
    std::filesystem::rename(file_, backup, ec);
    if (ec)
        Log::Warning("settings file ", file_.string(), " is ", problem, " and could not be moved aside (", ec.message(),
                     "); using defaults");
    else
        Log::Warning("settings file ", file_.string(), " is ", problem, "; kept it as ", backup.string(),
                     " and using defaults");
}

void KeyValueStore::Save() const {
    if (file_.empty()) return;

    // nlohmann takes a list of pairs that each begin with a string as an object. All three
    // sections are written even when empty.
    Json root = {{INTS, Json::object()}, {FLOATS, Json::object()}, {STRINGS, Json::object()}};
    for (const auto& [key, value] : values_) {
        // A float is widened to double, which is exact: 0.1f is written as 0.10000000149011612 and
        // reads back as the same float.
        if (const int* i = std::get_if<int>(&value)) root[INTS][key] = *i;
        else if (const float* f = std::get_if<float>(&value)) root[FLOATS][key] = *f;
        else root[STRINGS][key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a key or string must not make saving throw; it is stored replaced.
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    const int error = ReplaceFileDurably(file_, text);
    if (error == 0) {
        saveFailing_ = false;
        return;
    }
    // Once per run of failures: a slider dragged over a full disk must not flood the log.
    if (!saveFailing_) Log::Warning("settings: could not save ", file_.string(), " (", std::strerror(error), ")");
    // Set after the test above, so the first failure is logged and later ones are silent until a
    // save succeeds and clears it.
    saveFailing_ = true;
}

// The new store is loaded first and then assigned over the shared one, so references obtained from
// store() remain valid but see the new contents.
void PlayerPrefs::Open(const std::filesystem::path& directory) { store() = KeyValueStore(directory); }

KeyValueStore& PlayerPrefs::store() {
    static KeyValueStore shared;
    return shared;
}

}  // namespace eng
