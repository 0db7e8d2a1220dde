#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// Ints, floats and strings under string keys, kept in one JSON file. Every write replaces the
// file durably (DurableFile.h), so a crash never leaves half a file behind.
// A key holds one type at a time: reading it as another type yields the default.
// Keys are only ever JSON member names, never part of a path.
class KeyValueStore {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    // Keeps values in memory only.
    KeyValueStore() = default;
    // Reads `directory`/settings.json if it is there. An unreadable or corrupt file is moved
    // aside as settings.json.corrupt-<n> with one warning, and the store starts empty.
    // Temporary files of writers that were killed mid-save are removed.
    explicit KeyValueStore(std::filesystem::path directory);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    // Non-finite values cannot be stored in JSON; they are refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Empty for an in-memory store.
    const std::filesystem::path& filePath() const { return file_; }

    // While a batch lives, writes wait and go to disk together when the last batch ends, so
    // storing many values costs one durable write, not one each.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(KeyValueStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch() { store_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };

    // $XDG_DATA_HOME/kel-sandbox when that is an absolute path, else ~/.local/share/kel-sandbox.
    static std::filesystem::path DefaultDirectory();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Load();
    void Save() const;
    void SaveOrDefer();
    void EndBatch();

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    mutable bool saveFailing_ = false;
    int batchDepth_ = 0;
    bool savePending_ = false;
};

// The process-wide store the game reads its settings from. The app opens it at start-up with
// the data directory; until then values live in memory only.
class PlayerPrefs {
public:
    static void Open(const std::filesystem::path& directory);
    static KeyValueStore& store();

    static int GetInt(std::string_view key, int fallback = 0) { return store().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) { return store().GetFloat(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return store().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
};

}  // namespace eng
