/*
 * Checks the stored preferences: defaults on a new install, persistence across launches, and
 * recovery from a damaged file. Each test opens PlayerPrefs on a scratch directory, and opening
 * the same directory again plays the part of the next launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"
#include "game/core/PrefInfo.h"

namespace fs = std::filesystem;

namespace {

struct PrefInfoTest : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's files.
    fs::path directory = fs::temp_directory_path() / ("kel-prefinfo-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override {
        // The store is global, so it is replaced before its directory goes; otherwise the next
        // test would inherit these settings.
        eng::PlayerPrefs::store() = eng::KeyValueStore();  // back to memory only
        fs::remove_all(directory);
    }
};

void ExpectFreshInstall() {
    EXPECT_TRUE(PrefInfo::IsOn(PrefInfo::SOUND_ON));
    EXPECT_TRUE(PrefInfo::IsOn(PrefInfo::MUSIC_ON));
    EXPECT_TRUE(PrefInfo::IsOn(PrefInfo::VIBRATION));
    EXPECT_TRUE(PrefInfo::IsOn(PrefInfo::HD));
    EXPECT_FLOAT_EQ(PrefInfo::Sensitivity(), 0.5f);
    EXPECT_TRUE(PrefInfo::IsFirstTimeOpen());
    EXPECT_FALSE(PrefInfo::IsRated());
}

}  // namespace

TEST_F(PrefInfoTest, FreshInstallReadsTheDefaults) {
    eng::PlayerPrefs::Open(directory);
    ExpectFreshInstall();
}

TEST_F(PrefInfoTest, FlagsPersistAcrossLaunchesAndOnlyOneMeansOn) {
    eng::PlayerPrefs::Open(directory);
    PrefInfo::SetRated();
    PrefInfo::SetOpened();
    PrefInfo::SetOn(PrefInfo::MUSIC_ON, false);
    // Flags count as on only when the stored value is exactly 1, so 2 reads as off.
    eng::PlayerPrefs::SetInt(PrefInfo::SOUND_ON, 2);
    eng::PlayerPrefs::Open(directory);  // the next launch
    EXPECT_TRUE(PrefInfo::IsRated());
    EXPECT_FALSE(PrefInfo::IsFirstTimeOpen());
    EXPECT_FALSE(PrefInfo::IsOn(PrefInfo::MUSIC_ON));
    EXPECT_FALSE(PrefInfo::IsOn(PrefInfo::SOUND_ON));
}

TEST_F(PrefInfoTest, CorruptSettingsFileStartsFromDefaultsWithOneWarningAndIsKept) {
    { std::ofstream(directory / "settings.json") << "{\"Rate\": 1, \"HD\": "; }
    // Capture must begin before Open, which is where the warning is logged.
    eng::LogCapture log;
    eng::PlayerPrefs::Open(directory);
    ExpectFreshInstall();
    EXPECT_EQ(log.lines().size(), 1u);
    bool keptAside = false;
    // Matches by prefix, so the kept file may carry any ending after "corrupt".
    for (const auto& entry : fs::directory_iterator(directory))
        keptAside |= entry.path().filename().string().starts_with("settings.json.corrupt");
    EXPECT_TRUE(keptAside);
}
