/*
 * Tests what a settings store keeps on disk, how it reads damaged files and where it puts them.
 * The fixture gives each of its tests an empty directory, and a test typically writes through one
 * store and then opens another on the same directory, so that the values must come from the file
 * and not from memory. LogCapture objects count the warnings raised while they are alive, so where
 * they are declared matters. The last tests cover the static PlayerPrefs calls and the choice of
 * default directory, which depends on an environment variable.
 */
#include "engine/services/KeyValueStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side out of each other's files.
        // Removing the directory first clears what an aborted run with the same id left behind.
        directory = fs::temp_directory_path() /
                    ("kvs-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path file() const { return directory / KeyValueStore::FILE_NAME; }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a store opens it. Binary mode keeps the bytes exact for the later comparison
    // with the backup.
    void WriteFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path directory;
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
    {
        KeyValueStore store(directory);
        store.SetInt("SoundOn", 0);
        store.SetFloat("Sensitivity", 0.37f);
        store.SetString("showRateLevelData", "3|6|14|25");
        store.SetString("path/like/../key", "kept as data");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
    }
    KeyValueStore reopened(directory);
    // The defaults passed here differ from the stored values, so a lost key cannot pass as a kept
    // one.
    EXPECT_EQ(reopened.GetInt("SoundOn", 1), 0);
    EXPECT_EQ(reopened.GetFloat("Sensitivity", 0.5f), 0.37f);
    EXPECT_EQ(reopened.GetString("showRateLevelData"), "3|6|14|25");
    EXPECT_EQ(reopened.GetString("path/like/../key"), "kept as data");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("gone", 7), 7);
    // The key is only a JSON member: nothing but the settings file and no temporaries.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);

    reopened.DeleteAll();
    // The store that deleted everything is still alive here, so the deletion must have reached the
    // file at once and not in a destructor.
    EXPECT_FALSE(KeyValueStore(directory).HasKey("SoundOn"));
}

TEST_F(KeyValueStoreTest, ABatchWritesOnceWhenTheLastBatchEnds) {
    KeyValueStore store(directory);
    {
        // Batches end in their destructors, so the braces decide when the write happens: the inner
        // one ends first and writes nothing, the outer one writes both keys.
        const KeyValueStore::Batch outer(store);
        store.SetInt("a", 1);
        {
            const KeyValueStore::Batch inner(store);
            store.SetInt("b", 2);
        }
        EXPECT_FALSE(fs::exists(file()));  // the outer batch still holds the write
        EXPECT_EQ(store.GetInt("b"), 2);    // while values read back at once
    }
    KeyValueStore reopened(directory);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
}

TEST_F(KeyValueStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    KeyValueStore store(directory);
    store.SetString("HD", "yes");
    store.SetInt("Rate", 1);
    // Types are matched strictly, without conversion: the integer 1 read as a float gives the
    // default 0.25, not 1.0.
    EXPECT_EQ(store.GetInt("HD", 1), 1);
    EXPECT_EQ(store.GetFloat("Rate", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("Rate", "none"), "none");
    // Writing another type replaces the key's type.
    store.SetFloat("Rate", 2.5f);
    // A leftover integer entry would answer 1 here, so -1 shows that the float took its place in
    // the file too.
    EXPECT_EQ(KeyValueStore(directory).GetInt("Rate", -1), -1);
    EXPECT_EQ(KeyValueStore(directory).GetFloat("Rate"), 2.5f);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    KeyValueStore store(directory);
    store.SetFloat("Sensitivity", 0.5f);
    LogCapture log;
    // JSON has no way to write NaN. The call must change nothing, so the file still holds 0.5.
    store.SetFloat("Sensitivity", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(KeyValueStore(directory).GetFloat("Sensitivity"), 0.5f);
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndDefaultsUsed) {
    // One bad entry is enough to refuse the whole file. The cases include cut-off text, an empty
    // file, values of the wrong type, 4294967296 (2^32, too large for a 32-bit int), a key present
    // under two types, an unknown section and a root that is not an object.
    const std::string cases[] = {
        "\x01\x02 garbage \xff",
        R"({"ints": {"SoundOn": 0}, "floats": {"Sensi)",
        "",
        R"({"ints": {"SoundOn": "off"}})",
        R"({"ints": {"SoundOn": 0.5}})",
        R"({"floats": {"Sensitivity": [1]}})",
        R"({"ints": {"SoundOn": 4294967296}})",
        // Read as a float this was infinite, which the next save wrote as null, refused on the
        // start after with every other setting.
        R"({"floats": {"Sensitivity": 1e39}})",
        R"({"ints": {"SoundOn": 0}, "strings": {"SoundOn": "x"}})",
        R"({"ints": [1, 2]})",
        R"({"bools": {"SoundOn": true}})",
        R"([1, 2, 3])",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Starting each case from an empty directory keeps the expected backup number at 1.
        fs::remove_all(directory);
        fs::create_directories(directory);
        WriteFile(text);

        LogCapture log;
        KeyValueStore store(directory);
        // This has to be an ASSERT, because the next line reads the first element.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(file().string()));
        EXPECT_EQ(store.GetInt("SoundOn", 1), 1);
        EXPECT_EQ(store.GetFloat("Sensitivity", 0.5f), 0.5f);

        const fs::path backup = directory / "settings.json.corrupt-1";
        EXPECT_TRUE(log.Contains(backup.string()));
        EXPECT_EQ(ReadFile(backup), text);
        // The damaged file is moved and not copied, which leaves its name free for the next save.
        EXPECT_FALSE(fs::exists(file()));

        // Saving after the damage must produce a sound file: the log is cleared after the write,
        // so a warning from the reopening below would show.
        store.SetInt("SoundOn", 0);
        log.Clear();
        EXPECT_EQ(KeyValueStore(directory).GetInt("SoundOn", 1), 0);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(KeyValueStoreTest, EarlierBackupsAreNeverOverwritten) {
    LogCapture log;
    WriteFile("first");
    // The braces create a temporary store that opens the file and is gone at once. With
    // parentheses the statement would declare a variable called directory instead.
    KeyValueStore{directory};
    WriteFile("second");
    KeyValueStore{directory};
    EXPECT_EQ(ReadFile(directory / "settings.json.corrupt-1"), "first");
    EXPECT_EQ(ReadFile(directory / "settings.json.corrupt-2"), "second");
}

TEST_F(KeyValueStoreTest, UnwritableDirectoryWarnsOnceAndKeepsValuesInMemory) {
    // A regular file in place of the directory makes saving fail even for a user whom permission
    // bits would not stop.
    const fs::path blocked = directory / "not-a-directory";
    std::ofstream(blocked) << "a file where the data directory should be";
    KeyValueStore store(blocked);
    // Capturing starts after the store is built, so the single warning belongs to the two failed
    // saves together.
    LogCapture log;
    store.SetInt("Vibration", 0);
    store.SetFloat("Sensitivity", 0.7f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(store.GetInt("Vibration", 1), 0);
    EXPECT_EQ(store.GetFloat("Sensitivity"), 0.7f);
}

TEST_F(KeyValueStoreTest, PlayerPrefsReadsTheOpenedDirectory) {
    KeyValueStore(directory).SetInt("FirstTimeOpen", 1);
    PlayerPrefs::Open(directory);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeOpen"), 1);
    PlayerPrefs::SetFloat("Sensitivity", 0.8f);
    // A second store sees the value while PlayerPrefs is still open, so the write does not wait
    // for closing.
    EXPECT_EQ(KeyValueStore(directory).GetFloat("Sensitivity"), 0.8f);
    PlayerPrefs::Open(directory / "elsewhere");
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstTimeOpen"));
}

TEST(KeyValueStoreDirectory, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After this
    // the pointer serves only to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(KeyValueStore::DefaultDirectory(), fs::path("/tmp/xdg-data/kel-sandbox"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative value is ignored, so the result falls back to a path ending in share/kel-sandbox.
    EXPECT_EQ(KeyValueStore::DefaultDirectory().filename(), "kel-sandbox");
    EXPECT_EQ(KeyValueStore::DefaultDirectory().parent_path().filename(), "share");
    // The environment belongs to the whole process, so it is put back for later tests. An unset
    // variable is removed again, since set but empty is a different state.
    if (saved) ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace eng
